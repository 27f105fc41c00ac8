import type { BadgeVariant, SelectOption } from '@ui'

/** Kinds of visit a record may be opened for, in the order the editors offer them. */
export const WRITABLE_RECORD_TYPES = [
  'CHECKUP',
  'VACCINE',
  'GROOMING',
  'BOARDING',
  'LAB_TEST',
  'HOME_VISIT',
  'DEWORM',
  'PRESCRIPTION',
  'OTHER',
] as const
export type WritableRecordType = (typeof WRITABLE_RECORD_TYPES)[number]
/** "TEST" is found on older records only; it is read, never written. */
export type RecordType = WritableRecordType | 'TEST'

interface Presentation {
  label: string
  badge: BadgeVariant
}

const RECORD_TYPES: Record<RecordType, Presentation> = {
  CHECKUP: { label: 'Khám bệnh', badge: 'info' },
  VACCINE: { label: 'Tiêm vaccine', badge: 'primary' },
  GROOMING: { label: 'Chăm sóc lông', badge: 'secondary' },
  BOARDING: { label: 'Lưu trú', badge: 'secondary' },
  LAB_TEST: { label: 'Xét nghiệm', badge: 'danger' },
  HOME_VISIT: { label: 'Khám tại nhà', badge: 'secondary' },
  DEWORM: { label: 'Tẩy giun', badge: 'warning' },
  PRESCRIPTION: { label: 'Kê đơn', badge: 'success' },
  TEST: { label: 'Xét nghiệm', badge: 'danger' },
  OTHER: { label: 'Khác', badge: 'secondary' },
}

function lookup<K extends string>(table: Record<K, Presentation>, value: string | null | undefined): Presentation | undefined {
  return value && Object.hasOwn(table, value) ? table[value as K] : undefined
}

/** The record type's label; any other value is shown as stored. */
export function recordTypeLabel(value: string | null | undefined): string {
  return lookup(RECORD_TYPES, value)?.label ?? value ?? ''
}

export function recordTypeBadge(value: string | null | undefined): BadgeVariant {
  return lookup(RECORD_TYPES, value)?.badge ?? 'secondary'
}

export function isWritableRecordType(value: string | null | undefined): value is WritableRecordType {
  return (WRITABLE_RECORD_TYPES as readonly (string | null | undefined)[]).includes(value)
}

export const RECORD_TYPE_OPTIONS: readonly SelectOption<string>[] = WRITABLE_RECORD_TYPES.map((value) => ({
  value,
  label: RECORD_TYPES[value].label,
}))

export const SUPPLY_CATEGORIES = ['FOOD', 'MEDICINE', 'GROOMING', 'LITTER', 'OTHER'] as const
export type SupplyCategory = (typeof SUPPLY_CATEGORIES)[number]

const SUPPLY_CATEGORY_TABLE: Record<SupplyCategory, Presentation> = {
  FOOD: { label: 'Thức ăn', badge: 'success' },
  MEDICINE: { label: 'Thuốc/Y tế', badge: 'danger' },
  GROOMING: { label: 'Vệ sinh', badge: 'info' },
  LITTER: { label: 'Cát', badge: 'warning' },
  OTHER: { label: 'Khác', badge: 'secondary' },
}

export function supplyCategoryLabel(value: string | null | undefined): string {
  return lookup(SUPPLY_CATEGORY_TABLE, value)?.label ?? value ?? ''
}

export function supplyCategoryBadge(value: string | null | undefined): BadgeVariant {
  return lookup(SUPPLY_CATEGORY_TABLE, value)?.badge ?? 'secondary'
}

export const SUPPLY_CATEGORY_OPTIONS: readonly SelectOption<string>[] = SUPPLY_CATEGORIES.map((value) => ({
  value,
  label: SUPPLY_CATEGORY_TABLE[value].label,
}))

/** The chosen allergies as the pet stores them: one text joined by ", "; none is absent. */
export function joinAllergies(allergies: readonly string[]): string | undefined {
  const chosen = allergies.map((entry) => entry.trim()).filter((entry) => entry !== '')
  return chosen.length > 0 ? chosen.join(', ') : undefined
}

/** The stored allergy text back as the list of entries. */
export function splitAllergies(stored: string | null | undefined): string[] {
  return (stored ?? '')
    .split(',')
    .map((entry) => entry.trim())
    .filter((entry) => entry !== '')
}
