import { isBlankText, NUMBER_MESSAGES, readAmountInput, readNumberInput } from '@ui'
import type { AdjustmentReason, InventoryItem, Supplier } from '../../model/inventory'

/**
 * The inventory popups' fields as typed, their rules and the bodies sent. Amounts come from
 * currency fields (bare digits); quantities and thresholds from number fields.
 */

/** Above this an amount is a typing mistake (one billion dong). */
export const MAX_AMOUNT = 1_000_000_000
/** Above this a quantity is a typing mistake. */
export const MAX_QUANTITY = 1_000_000

export const INVENTORY_MESSAGES = {
  name: 'Vui lòng nhập tên mặt hàng',
  unit: 'Vui lòng chọn đơn vị',
  threshold: 'Ngưỡng cảnh báo tồn kho phải là số không âm',
  sellingPrice: 'Giá bán không hợp lệ',
  quantity: 'Số lượng phải lớn hơn 0',
  quantityTooLarge: `Số lượng quá lớn (tối đa ${MAX_QUANTITY.toLocaleString('vi-VN')})`,
  costPrice: 'Giá nhập không hợp lệ',
  expiry: 'Hạn dùng không được trước ngày nhập',
} as const

/** Quantities and thresholds are kept to hundredths: 0,25 hộp is a quantity, 0,0000001 is a slip. */
const QUANTITY_DECIMALS = 2

/**
 * A quantity or threshold as typed ("1.5" or "1,5"): null when empty, NaN when it is not a number,
 * and the shared message when it has more decimals than a stock figure can hold.
 */
function readQuantity(text: string): { value: number | null; decimalsError?: string } {
  const reading = readNumberInput(text, { min: -Number.MAX_VALUE, max: Number.MAX_VALUE, decimals: QUANTITY_DECIMALS })
  if (reading.error === undefined) return { value: reading.value }
  return reading.error === NUMBER_MESSAGES.notNumber ? { value: Number.NaN } : { value: Number.NaN, decimalsError: reading.error }
}

function quantityError(text: string): string | undefined {
  const { value: quantity, decimalsError } = readQuantity(text)
  if (decimalsError) return decimalsError
  if (quantity === null || Number.isNaN(quantity) || quantity <= 0) return INVENTORY_MESSAGES.quantity
  if (quantity > MAX_QUANTITY) return INVENTORY_MESSAGES.quantityTooLarge
  return undefined
}

/** An amount field in whole đồng: empty allowed when `optional`, else 0 up to MAX_AMOUNT. */
function amountError(text: string, message: string, optional: boolean): string | undefined {
  const reading = readAmountInput(text, { max: MAX_AMOUNT })
  if (reading.error !== undefined) return message
  if (reading.value === null && !optional) return message
  return undefined
}

const amountOf = (text: string): number | null => readAmountInput(text, { max: MAX_AMOUNT }).value ?? null
const quantityOf = (text: string): number | null => {
  const { value } = readQuantity(text)
  return value === null || Number.isNaN(value) ? null : value
}

// ---------------------------------------------------------------- items

export interface ItemForm {
  name: string
  unit: string
  reorderThreshold: string
  category: string
  sellingPrice: string
}

export type ItemFormErrors = Partial<Record<keyof ItemForm, string>>

export type ItemBody = {
  name: string
  unit: string
  /** null only in a change: the field was emptied and the stored value must go. */
  category?: string | null
  reorderThreshold?: number
  sellingPrice?: number | null
}

export const EMPTY_ITEM_FORM: ItemForm = { name: '', unit: '', reorderThreshold: '', category: '', sellingPrice: '' }

export function itemFormFor(item: InventoryItem): ItemForm {
  return {
    name: item.name,
    unit: item.unit,
    reorderThreshold: item.reorderThreshold == null ? '' : String(item.reorderThreshold),
    category: item.category ?? '',
    sellingPrice: item.sellingPrice == null ? '' : String(item.sellingPrice),
  }
}

export function validateItemForm(form: ItemForm): ItemFormErrors {
  const errors: ItemFormErrors = {}
  if (isBlankText(form.name)) errors.name = INVENTORY_MESSAGES.name
  if (form.unit.trim() === '') errors.unit = INVENTORY_MESSAGES.unit
  const { value: threshold, decimalsError } = readQuantity(form.reorderThreshold)
  if (decimalsError) errors.reorderThreshold = decimalsError
  else if (threshold !== null && (Number.isNaN(threshold) || threshold < 0 || threshold > MAX_QUANTITY)) {
    errors.reorderThreshold = INVENTORY_MESSAGES.threshold
  }
  const price = amountError(form.sellingPrice, INVENTORY_MESSAGES.sellingPrice, true)
  if (price) errors.sellingPrice = price
  return errors
}

/**
 * The item body: empty optional fields are left out. A change (`change: true`) sends null for an
 * emptied category or selling price instead, because the backend keeps a field a change does
 * not name, and the emptied value would otherwise come back after "Đã lưu thay đổi".
 */
export function itemBody(form: ItemForm, change = false): ItemBody {
  const body: ItemBody = { name: form.name.trim(), unit: form.unit.trim() }
  const category = form.category.trim()
  if (category !== '') body.category = category
  else if (change) body.category = null
  const threshold = quantityOf(form.reorderThreshold)
  if (threshold !== null) body.reorderThreshold = threshold
  const price = amountOf(form.sellingPrice)
  if (price !== null) body.sellingPrice = price
  else if (change) body.sellingPrice = null
  return body
}

// ---------------------------------------------------------------- batches

export interface BatchForm {
  /** A loaded supplier's id, or a typed name. */
  supplier: string
  quantityReceived: string
  costPricePerUnit: string
  batchCode: string
  receivedDate: Date | null
  expiryDate: Date | null
}

export type BatchFormErrors = Partial<Record<keyof BatchForm, string>>

export type BatchReceiptBody = {
  supplierId?: string
  newSupplierName?: string
  batchCode?: string
  quantityReceived: number
  costPricePerUnit: number
  receivedDate?: string
  expiryDate?: string
}

export function emptyBatchForm(now: Date): BatchForm {
  return { supplier: '', quantityReceived: '', costPricePerUnit: '', batchCode: '', receivedDate: now, expiryDate: null }
}

function dayStart(date: Date): number {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate()).getTime()
}

export function validateBatchForm(form: BatchForm): BatchFormErrors {
  const errors: BatchFormErrors = {}
  const quantity = quantityError(form.quantityReceived)
  if (quantity) errors.quantityReceived = quantity
  const cost = amountError(form.costPricePerUnit, INVENTORY_MESSAGES.costPrice, false)
  if (cost) errors.costPricePerUnit = cost
  if (form.expiryDate && form.receivedDate && dayStart(form.expiryDate) < dayStart(form.receivedDate)) {
    errors.expiryDate = INVENTORY_MESSAGES.expiry
  }
  return errors
}

export function batchReceiptBody(form: BatchForm, suppliers: readonly Supplier[]): BatchReceiptBody {
  const body: BatchReceiptBody = {
    quantityReceived: quantityOf(form.quantityReceived) ?? 0,
    costPricePerUnit: amountOf(form.costPricePerUnit) ?? 0,
  }
  const supplier = form.supplier.trim()
  if (supplier !== '') {
    if (suppliers.some((known) => known.id === supplier)) body.supplierId = supplier
    else body.newSupplierName = supplier
  }
  const code = form.batchCode.trim()
  if (code !== '') body.batchCode = code
  if (form.receivedDate) body.receivedDate = form.receivedDate.toISOString()
  if (form.expiryDate) body.expiryDate = form.expiryDate.toISOString()
  return body
}

// ---------------------------------------------------------------- adjustments

export interface AdjustmentForm {
  quantity: string
  reason: AdjustmentReason
  note: string
}

export type AdjustmentFormErrors = Partial<Record<keyof AdjustmentForm, string>>

export type AdjustmentBody = { quantity: number; reason: AdjustmentReason; note?: string }

export const EMPTY_ADJUSTMENT_FORM: AdjustmentForm = { quantity: '', reason: 'WASTAGE', note: '' }

export function validateAdjustmentForm(form: AdjustmentForm): AdjustmentFormErrors {
  const quantity = quantityError(form.quantity)
  return quantity ? { quantity } : {}
}

export function adjustmentBody(form: AdjustmentForm): AdjustmentBody {
  const body: AdjustmentBody = { quantity: quantityOf(form.quantity) ?? 0, reason: form.reason }
  const note = form.note.trim()
  if (note !== '') body.note = note
  return body
}
