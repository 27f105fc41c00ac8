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

/** Species of the pet forms, in the order offered; a typed species is kept as typed. */
export const SPECIES_OPTIONS: readonly SelectOption<string>[] = [
  { value: 'DOG', label: 'Chó' },
  { value: 'CAT', label: 'Mèo' },
  { value: 'BIRD', label: 'Chim' },
  { value: 'RABBIT', label: 'Thỏ' },
  { value: 'FISH', label: 'Cá' },
]

export const GENDER_OPTIONS: readonly SelectOption<string>[] = [
  { value: 'MALE', label: 'Đực' },
  { value: 'FEMALE', label: 'Cái' },
  { value: 'UNKNOWN', label: 'Chưa rõ' },
]

/** An entry is either one text (label and value alike) or [label, stored value]. */
type BreedEntry = string | readonly [label: string, value: string]

const BREEDS: Readonly<Record<string, readonly BreedEntry[]>> = {
  DOG: [
    'Poodle',
    ['Phốc sóc (Pomeranian)', 'Pomeranian'],
    'Chihuahua',
    'Corgi',
    'Golden Retriever',
    'Labrador Retriever',
    'Husky Sibir',
    'Alaskan Malamute',
    'Phú Quốc',
    ['Becgie Đức (German Shepherd)', 'German Shepherd'],
    'Bulldog Pháp',
    'Bulldog Anh',
    'Shiba Inu',
    'Border Collie',
    'Rottweiler',
    'Pug',
    ['Chó ta / chó cỏ', 'Chó ta'],
  ],
  CAT: [
    ['Mèo Anh lông ngắn (British Shorthair)', 'British Shorthair'],
    ['Mèo Anh lông dài (British Longhair)', 'British Longhair'],
    ['Mèo ta / Mèo mướp', 'Mèo ta'],
    'Munchkin',
    ['Ba Tư (Persian)', 'Ba Tư'],
    'Scottish Fold',
    'Maine Coon',
    ['Xiêm (Siamese)', 'Xiêm'],
    'Ragdoll',
    ['Sphynx (không lông)', 'Sphynx'],
    'Bengal',
    'Abyssinian',
  ],
  BIRD: [
    ['Vẹt Yến Phụng (Budgerigar)', 'Vẹt Yến Phụng'],
    ['Vẹt Xích (Lovebird)', 'Vẹt Xích'],
    ['Vẹt Mã Lai (Cockatiel)', 'Vẹt Mã Lai'],
    'Chào Mào',
    'Chích Chòe Lửa',
    ['Yến Hót (Canary)', 'Yến Hót'],
    'Vẹt Xám Châu Phi',
    'Bồ Câu',
  ],
  RABBIT: [['Thỏ Lop (tai cụp)', 'Thỏ Lop'], ['Thỏ Hà Lan (Dutch)', 'Thỏ Hà Lan'], 'Thỏ Angora', 'Thỏ New Zealand', 'Thỏ Rex', 'Thỏ ta'],
  FISH: [
    ['Cá Betta (Cá Xiêm)', 'Cá Betta'],
    ['Cá Vàng (Goldfish)', 'Cá Vàng'],
    'Cá Koi',
    'Cá Rồng',
    'Cá La Hán',
    'Cá Neon',
    ['Cá Bảy Màu (Guppy)', 'Cá Bảy Màu'],
  ],
}

/** Breed suggestions of a species (looked up in upper case); none for an empty or unlisted one. */
export function breedOptions(species: string | null | undefined): SelectOption<string>[] {
  const key = (species ?? '').trim().toUpperCase()
  const entries = Object.hasOwn(BREEDS, key) ? (BREEDS[key] ?? []) : []
  return entries.map((entry) => (typeof entry === 'string' ? { label: entry, value: entry } : { label: entry[0], value: entry[1] }))
}

export const ALLERGY_SUGGESTIONS = [
  'Hải sản',
  'Phấn hoa',
  'Bụi',
  'Sữa',
  'Thuốc kháng sinh',
  'Lông vũ',
  'Cỏ',
  'Ve rận',
  'Hóa chất tẩy rửa',
  'Ngũ cốc',
  'Trứng',
  'Đậu nành',
  'Thịt bò',
  'Thịt gà',
] as const

export const ALLERGY_OPTIONS: readonly SelectOption<string>[] = ALLERGY_SUGGESTIONS.map((value) => ({ value, label: value }))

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

/** Species label of the record screens: dogs and cats by name, anything else as stored, empty "Chưa rõ". */
export function recordSpeciesLabel(species: string | null | undefined): string {
  if (!species) return 'Chưa rõ'
  if (species === 'DOG') return 'Chó'
  if (species === 'CAT') return 'Mèo'
  return species
}
