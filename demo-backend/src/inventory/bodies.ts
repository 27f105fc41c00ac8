import { HttpError } from '../http-errors.ts'
import { optionalBodyInstant } from '../http/body.ts'
import {
  MAX_AMOUNT_VND,
  MAX_QUANTITY,
  optionalChoice,
  optionalNumber,
  optionalTrimmed,
  requiredNumber,
  requiredTrimmed,
  type NumberRule,
} from '../http/bodyFields.ts'
import { ADJUSTMENT_REASONS, type AdjustmentReason } from './model.ts'
import { defaultThresholdFor } from './units.ts'

const NAME_LENGTH = 200
const UNIT_LENGTH = 40
const CATEGORY_LENGTH = 100

const THRESHOLD: NumberRule = { min: 0, max: MAX_QUANTITY, message: 'Ngưỡng cảnh báo tồn kho phải là số không âm' }
const SELLING_PRICE: NumberRule = { min: 0, max: MAX_AMOUNT_VND, message: 'Giá bán không hợp lệ' }
const QUANTITY: NumberRule = {
  above: 0,
  max: MAX_QUANTITY,
  message: 'Số lượng phải lớn hơn 0',
  tooLargeMessage: `Số lượng quá lớn (tối đa ${MAX_QUANTITY.toLocaleString('vi-VN')})`,
}

export interface NewItem {
  name: string
  unit: string
  category: string | null
  reorderThreshold: number
  sellingPrice: number | null
}

/** A new item; without a threshold it takes the default of its unit. */
export function parseNewItem(body: Record<string, unknown>): NewItem {
  const name = requiredTrimmed(body, 'name', NAME_LENGTH, 'Vui lòng nhập tên mặt hàng')
  const unit = requiredTrimmed(body, 'unit', UNIT_LENGTH, 'Vui lòng chọn đơn vị')
  return {
    name,
    unit,
    category: optionalTrimmed(body, 'category', CATEGORY_LENGTH) ?? null,
    reorderThreshold: optionalNumber(body, 'reorderThreshold', THRESHOLD) ?? defaultThresholdFor(unit),
    sellingPrice: optionalNumber(body, 'sellingPrice', SELLING_PRICE) ?? null,
  }
}

/**
 * The fields a change names. An absent field stays as it is; `null` (or an
 * empty category) clears the category and the selling price, the two fields
 * an item may lack.
 */
export function parseItemChanges(body: Record<string, unknown>): Partial<NewItem> {
  const changes: Partial<NewItem> = {}
  if (body.name !== undefined) changes.name = requiredTrimmed(body, 'name', NAME_LENGTH, 'Vui lòng nhập tên mặt hàng')
  if (body.unit !== undefined) changes.unit = requiredTrimmed(body, 'unit', UNIT_LENGTH, 'Vui lòng chọn đơn vị')
  if ('category' in body) changes.category = optionalTrimmed(body, 'category', CATEGORY_LENGTH) ?? null
  const threshold = optionalNumber(body, 'reorderThreshold', THRESHOLD)
  if (threshold !== undefined) changes.reorderThreshold = threshold
  if ('sellingPrice' in body) changes.sellingPrice = optionalNumber(body, 'sellingPrice', SELLING_PRICE) ?? null
  return changes
}

export function parseSupplierName(body: Record<string, unknown>): string {
  return requiredTrimmed(body, 'name', NAME_LENGTH, 'Vui lòng nhập tên nhà cung cấp')
}

export type SupplierChoice = { kind: 'existing'; supplierId: string } | { kind: 'new'; name: string } | { kind: 'none' }

export interface BatchReceipt {
  supplier: SupplierChoice
  batchCode: string | null
  quantityReceived: number
  costPricePerUnit: number
  receivedDate: string | undefined
  expiryDate: string | null
}

function localDayStart(instant: string): number {
  const time = new Date(instant)
  return new Date(time.getFullYear(), time.getMonth(), time.getDate()).getTime()
}

/** `now` is the received date when the body gives none. */
export function parseBatchReceipt(body: Record<string, unknown>, now: number): BatchReceipt {
  const supplierId = optionalTrimmed(body, 'supplierId', NAME_LENGTH)
  const newSupplierName = optionalTrimmed(body, 'newSupplierName', NAME_LENGTH)
  if (supplierId !== undefined && newSupplierName !== undefined) {
    throw new HttpError(400, 'Chỉ gửi một trong hai: supplierId (nhà cung cấp có sẵn) hoặc newSupplierName (nhà cung cấp mới).')
  }
  const supplier: SupplierChoice =
    supplierId !== undefined
      ? { kind: 'existing', supplierId }
      : newSupplierName !== undefined
        ? { kind: 'new', name: newSupplierName }
        : { kind: 'none' }
  const quantityReceived = requiredNumber(body, 'quantityReceived', QUANTITY)
  const costPricePerUnit = requiredNumber(body, 'costPricePerUnit', { min: 0, max: MAX_AMOUNT_VND, message: 'Giá nhập không hợp lệ' })
  const receivedDate = optionalBodyInstant(body, 'receivedDate')
  const expiryDate = optionalBodyInstant(body, 'expiryDate') ?? null
  if (expiryDate !== null && Date.parse(expiryDate) < localDayStart(receivedDate ?? new Date(now).toISOString())) {
    throw new HttpError(400, 'Hạn dùng không được trước ngày nhập (expiryDate).')
  }
  return {
    supplier,
    batchCode: optionalTrimmed(body, 'batchCode', 64) ?? null,
    quantityReceived,
    costPricePerUnit,
    receivedDate,
    expiryDate,
  }
}

export interface AdjustmentRequest {
  quantity: number
  reason: AdjustmentReason
  note: string | null
}

export function parseAdjustment(body: Record<string, unknown>): AdjustmentRequest {
  const quantity = requiredNumber(body, 'quantity', QUANTITY)
  const reason = optionalChoice(body, 'reason', ADJUSTMENT_REASONS)
  if (reason === undefined) throw new HttpError(400, 'Vui lòng chọn lý do điều chỉnh (reason).')
  return { quantity, reason, note: optionalTrimmed(body, 'note', 1000) ?? null }
}
