import type { InventoryItem } from '@features/operations'
import {
  lineAmount,
  medicationInput,
  readNumber,
  readPrice,
  supplyInput,
  type MedicationInput,
  type MedicationLine,
  type SupplyInput,
  type SupplyLine,
} from '../model'
import { readAmountInput, readNumberInput, type NumberRule } from '@ui'
import { sellingPriceOf } from '../shared/choices'

/** A medicine card of the editors: its typed texts, a key for the list and one error per time. */
export interface MedicineRow extends MedicationInput {
  key: number
  timesOfDay: string[]
  timeErrors: string[]
}

export interface PurchaseRow extends SupplyInput {
  key: number
}

export const TIME_PRESETS = [
  { name: 'Sáng', time: '08:00' },
  { name: 'Trưa', time: '12:00' },
  { name: 'Tối', time: '19:00' },
] as const

/** A time added with "Thêm giờ uống". */
export const ADDED_TIME = '08:00'
export const REPEATED_TIME = 'Giờ này bị trùng'
export const REPEATED_TIMES_SUMMARY = 'Có giờ uống thuốc bị trùng, vui lòng kiểm tra lại'

let lastKey = 0
const nextKey = () => ++lastKey

export function newMedicineRow(): MedicineRow {
  return { key: nextKey(), name: '', dosage: '', timesOfDay: [], timeErrors: [], durationDays: '', instructions: '', unitPrice: '', quantity: '1' }
}

export function newPurchaseRow(): PurchaseRow {
  return { key: nextKey(), itemName: '', category: 'FOOD', note: '', unitPrice: '', quantity: '1' }
}

export function medicineRowFrom(input: MedicationInput): MedicineRow {
  return { ...input, key: nextKey(), timesOfDay: [...input.timesOfDay], timeErrors: [] }
}

export function purchaseRowFrom(input: SupplyInput): PurchaseRow {
  return { ...input, key: nextKey() }
}

export const medicineRowsOf = (lines: readonly MedicationLine[] | null | undefined): MedicineRow[] =>
  (lines ?? []).map((line) => medicineRowFrom(medicationInput(line)))
export const purchaseRowsOf = (lines: readonly SupplyLine[] | null | undefined): PurchaseRow[] =>
  (lines ?? []).map((line) => purchaseRowFrom(supplyInput(line)))

/** The preset time added at the end, or removed when it is there. */
export function toggleTime(times: readonly string[], time: string): string[] {
  return times.includes(time) ? times.filter((entry) => entry !== time) : [...times, time]
}

/**
 * Marks every repeated time of a named medicine with "Giờ này bị trùng"; a nameless line is
 * skipped with its errors cleared. True when any line repeats a time.
 */
export function checkMedicineTimes(rows: MedicineRow[]): boolean {
  let repeated = false
  for (const row of rows) {
    row.timeErrors = row.timesOfDay.map(() => '')
    if (row.name.trim() === '') continue
    row.timesOfDay.forEach((time, index) => {
      if (time !== '' && row.timesOfDay.filter((other) => other === time).length > 1) {
        row.timeErrors[index] = REPEATED_TIME
        repeated = true
      }
    })
  }
  return repeated
}

/** Limits of the numbers of a medicine or purchase line. */
export const LINE_LIMITS = {
  durationDays: { min: 1, max: 365 },
  quantity: { min: 0.01, max: 1_000_000, decimals: 2 },
  unitPrice: { max: 1_000_000_000 },
} as const satisfies Record<string, NumberRule | { max: number }>
/** Limits of the weight typed on a record, in kilograms. */
export const WEIGHT_LIMITS: NumberRule = { min: 0.01, max: 200, decimals: 2 }

export const LINE_NUMBERS_SUMMARY = 'Có số liệu chưa hợp lệ, vui lòng kiểm tra lại các ô được đánh dấu'
export const QUANTITY_NOT_POSITIVE = 'Số lượng phải lớn hơn 0'

export type LineNumberErrors = Partial<Record<'durationDays' | 'quantity' | 'unitPrice', string>>

/**
 * Why a line's numbers cannot be sent, per field: a quantity of "-3" or a price of "1e309" is
 * refused with a message rather than silently left out of the record.
 */
export function lineNumberErrors(row: Pick<MedicationInput, 'quantity' | 'unitPrice'> & Partial<Pick<MedicationInput, 'durationDays'>>): LineNumberErrors {
  const errors: LineNumberErrors = {}
  if (row.durationDays !== undefined) {
    const days = readNumberInput(row.durationDays, LINE_LIMITS.durationDays)
    if (days.error !== undefined) errors.durationDays = days.error
  }
  const quantity = readNumberInput(row.quantity, LINE_LIMITS.quantity)
  if (quantity.error !== undefined) {
    const negative = /^\s*-/.test(row.quantity) || /^\s*[+-]?0+([.,]0*)?\s*$/.test(row.quantity)
    errors.quantity = negative ? QUANTITY_NOT_POSITIVE : quantity.error
  }
  const price = readAmountInput(row.unitPrice, LINE_LIMITS.unitPrice)
  if (price.error !== undefined) errors.unitPrice = price.error
  return errors
}

export const hasLineNumberErrors = (rows: readonly Parameters<typeof lineNumberErrors>[0][]): boolean =>
  rows.some((row) => Object.keys(lineNumberErrors(row)).length > 0)

export function rowAmount(row: Pick<MedicationInput, 'unitPrice' | 'quantity'>): number {
  return lineAmount(readPrice(row.unitPrice), readNumber(row.quantity))
}

export function rowsTotal(rows: readonly Pick<MedicationInput, 'unitPrice' | 'quantity'>[]): number {
  return rows.reduce((sum, row) => sum + rowAmount(row), 0)
}

/** A name chosen or typed for a line: the selling price of that item fills a still empty price. */
export function priceForChosenName(items: readonly InventoryItem[], name: string, currentPrice: string): string {
  if (currentPrice.trim() !== '') return currentPrice
  const price = sellingPriceOf(items, name)
  return price === undefined ? currentPrice : String(price)
}

function sameMedicine(a: MedicationInput, b: MedicationInput): boolean {
  const times = (row: MedicationInput) => row.timesOfDay.filter((time) => time !== '').join(',')
  return (
    a.name.trim() === b.name.trim() &&
    a.dosage.trim() === b.dosage.trim() &&
    times(a) === times(b) &&
    a.durationDays === b.durationDays &&
    a.instructions.trim() === b.instructions.trim() &&
    a.unitPrice === b.unitPrice &&
    a.quantity === b.quantity
  )
}

function samePurchase(a: SupplyInput, b: SupplyInput): boolean {
  return (
    a.itemName.trim() === b.itemName.trim() &&
    a.category === b.category &&
    a.note.trim() === b.note.trim() &&
    a.unitPrice === b.unitPrice &&
    a.quantity === b.quantity
  )
}

/** True when a loaded line (one with an id) was removed or now reads differently; new lines do not count. */
export function existingLinesChanged(
  loaded: { medicines: readonly MedicationInput[]; purchases: readonly SupplyInput[] },
  current: { medicines: readonly MedicationInput[]; purchases: readonly SupplyInput[] },
): boolean {
  const changed = <T extends { id?: string }>(before: readonly T[], now: readonly T[], same: (a: T, b: T) => boolean) =>
    before.some((line) => {
      if (!line.id) return false
      const match = now.find((candidate) => candidate.id === line.id)
      return match === undefined || !same(match, line)
    })
  return changed(loaded.medicines, current.medicines, sameMedicine) || changed(loaded.purchases, current.purchases, samePurchase)
}
