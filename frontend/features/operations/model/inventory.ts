import { isValid, parseISO } from 'date-fns'
import * as v from 'valibot'
import { listOf } from '@core'

/**
 * Stock records of the clinic: items (with the quantity on hand, nearest expiry and the two
 * warning flags the backend computes from batches), suppliers, batches and the stock an
 * appointment used. Only the id is required; an absent or null field reads as its display
 * fallback (no name or unit: empty, no figure: 0, no date: none).
 */

const isoDateTime = v.pipe(
  v.string(),
  v.check((text) => isValid(parseISO(text)), 'expected an ISO 8601 date-time'),
)
const id = v.pipe(v.string(), v.minLength(1, 'expected a non-empty id'))

const text = v.nullish(v.string(), '')
const figure = v.nullish(v.number(), 0)
/** Money may come as a number or a numeric text; anything else reads as no price. */
const amount = v.nullish(
  v.pipe(
    v.union([v.number(), v.string()]),
    v.transform((value) => (typeof value === 'number' ? value : Number(value))),
    v.check((value: number) => Number.isFinite(value), 'expected an amount'),
  ),
)

export const inventoryItemSchema = v.object({
  id,
  name: text,
  unit: text,
  category: v.nullish(v.string()),
  reorderThreshold: v.nullish(v.number()),
  sellingPrice: amount,
  quantityOnHand: figure,
  nearestExpiryDate: v.nullish(isoDateTime),
  isLowStock: v.nullish(v.boolean(), false),
  isExpiringSoon: v.nullish(v.boolean(), false),
  /** Absent: the item is shown (only a hidden item carries false). */
  isActive: v.nullish(v.boolean(), true),
})
export type InventoryItem = v.InferOutput<typeof inventoryItemSchema>
export const inventoryItemListSchema = listOf(inventoryItemSchema, 'inventory item')

export const supplierSchema = v.object({ id, name: text })
export type Supplier = v.InferOutput<typeof supplierSchema>
export const supplierListSchema = listOf(supplierSchema, 'supplier')

export const inventoryBatchSchema = v.object({
  id,
  batchCode: v.nullish(v.string()),
  supplierName: v.nullish(v.string()),
  receivedDate: v.nullish(isoDateTime),
  expiryDate: v.nullish(isoDateTime),
  quantityReceived: figure,
  quantityRemaining: figure,
  costPricePerUnit: figure,
})
export type InventoryBatch = v.InferOutput<typeof inventoryBatchSchema>
export const inventoryBatchListSchema = listOf(inventoryBatchSchema, 'inventory batch')

/** Stock taken out for an appointment, as its detail lists it. */
export const inventoryUsageSchema = v.object({
  id: v.nullish(v.string()),
  itemName: v.nullish(v.string()),
  quantity: v.nullish(v.union([v.number(), v.string()])),
  unit: v.nullish(v.string()),
})
export type InventoryUsage = v.InferOutput<typeof inventoryUsageSchema>
export const inventoryUsageListSchema = listOf(inventoryUsageSchema, 'inventory usage')

/** What a new or renamed supplier sends. */
export interface SupplierBody {
  name: string
}

export const ADJUSTMENT_REASONS = ['WASTAGE', 'EXPIRED', 'ADJUSTMENT'] as const
export type AdjustmentReason = (typeof ADJUSTMENT_REASONS)[number]
export const ADJUSTMENT_REASON_LABELS: Record<AdjustmentReason, string> = {
  WASTAGE: 'Hư hỏng',
  EXPIRED: 'Hết hạn phải huỷ',
  ADJUSTMENT: 'Điều chỉnh khác',
}

export function isAdjustmentReason(value: string): value is AdjustmentReason {
  return (ADJUSTMENT_REASONS as readonly string[]).includes(value)
}
