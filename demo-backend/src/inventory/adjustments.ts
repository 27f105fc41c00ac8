import { HttpError } from '../http-errors.ts'
import type { SeedData } from '../seed/index.ts'
import type { AdjustmentRequest } from './bodies.ts'
import type { StoredAdjustment, StoredBatch, StoredInventoryItem } from './model.ts'
import { batchesOf, quantityOnHand, roundQuantity } from './stock.ts'

/**
 * The order in which stock is written off: earliest expiry first (so expired
 * batches go before usable ones), batches without expiry last, older receipts
 * first among equals.
 */
function writeOffOrder(data: SeedData, itemId: string): StoredBatch[] {
  const expiryKey = (batch: StoredBatch) => (batch.expiryDate === null ? Number.POSITIVE_INFINITY : Date.parse(batch.expiryDate))
  return batchesOf(data, itemId)
    .filter((batch) => batch.quantityRemaining > 0)
    .sort((a, b) => expiryKey(a) - expiryKey(b) || Date.parse(a.receivedDate) - Date.parse(b.receivedDate))
}

/** Takes stock out by hand; refused with 409, and nothing changed, when it would take the item below zero. */
export function adjustStock(
  data: SeedData,
  item: StoredInventoryItem,
  request: AdjustmentRequest,
  userId: string,
  now: number,
): StoredAdjustment {
  const onHand = quantityOnHand(data, item.id)
  if (request.quantity > onHand) {
    throw new HttpError(
      409,
      `Không thể trừ ${request.quantity} ${item.unit}: tồn kho "${item.name}" chỉ còn ${onHand} ${item.unit}. Vui lòng tải lại và kiểm tra số lượng.`,
    )
  }
  let left = request.quantity
  const takenFrom: StoredAdjustment['takenFrom'] = []
  for (const batch of writeOffOrder(data, item.id)) {
    if (left <= 0) break
    const taken = Math.min(left, batch.quantityRemaining)
    batch.quantityRemaining = roundQuantity(batch.quantityRemaining - taken)
    left = roundQuantity(left - taken)
    takenFrom.push({ batchId: batch.id, quantity: taken })
  }
  const adjustment: StoredAdjustment = {
    id: `adj-${data.stockAdjustments.length + 1}-${item.id}`,
    providerId: item.providerId,
    itemId: item.id,
    quantity: request.quantity,
    reason: request.reason,
    note: request.note,
    createdAt: new Date(now).toISOString(),
    createdBy: userId,
    takenFrom,
  }
  data.stockAdjustments.push(adjustment)
  return adjustment
}
