import { isValid, parseISO } from 'date-fns'
import * as v from 'valibot'

/**
 * Stock records of the clinic: items (with the quantity on hand, nearest expiry and the two
 * warning flags the backend computes from batches), suppliers and batches.
 */

const isoDateTime = v.pipe(
  v.string(),
  v.check((text) => isValid(parseISO(text)), 'expected an ISO 8601 date-time'),
)
const id = v.pipe(v.string(), v.minLength(1, 'expected a non-empty id'))

export const inventoryItemSchema = v.object({
  id,
  name: v.string(),
  unit: v.string(),
  category: v.nullish(v.string()),
  reorderThreshold: v.nullish(v.number()),
  sellingPrice: v.nullish(v.number()),
  quantityOnHand: v.number(),
  nearestExpiryDate: v.nullish(isoDateTime),
  isLowStock: v.optional(v.boolean(), false),
  isExpiringSoon: v.optional(v.boolean(), false),
  /** Absent: the item is shown (only a hidden item carries false). */
  isActive: v.optional(v.boolean(), true),
})
export type InventoryItem = v.InferOutput<typeof inventoryItemSchema>
export const inventoryItemListSchema = v.array(inventoryItemSchema)

export const supplierSchema = v.object({ id, name: v.string() })
export type Supplier = v.InferOutput<typeof supplierSchema>
export const supplierListSchema = v.array(supplierSchema)

export const inventoryBatchSchema = v.object({
  id,
  batchCode: v.nullish(v.string()),
  supplierName: v.nullish(v.string()),
  receivedDate: isoDateTime,
  expiryDate: v.nullish(isoDateTime),
  quantityReceived: v.number(),
  quantityRemaining: v.number(),
  costPricePerUnit: v.number(),
})
export type InventoryBatch = v.InferOutput<typeof inventoryBatchSchema>
export const inventoryBatchListSchema = v.array(inventoryBatchSchema)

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
