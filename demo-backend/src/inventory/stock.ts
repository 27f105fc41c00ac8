import { HttpError } from '../http-errors.ts'
import type { SeedData } from '../seed/index.ts'
import type { StoredBatch, StoredInventoryItem, StoredUsage } from './model.ts'

/** An item counts as expiring soon when its nearest expiry is this close (or already past). */
export const EXPIRING_SOON_DAYS = 30

export interface InventoryItemRecord {
  id: string
  name: string
  unit: string
  category: string | null
  reorderThreshold: number
  sellingPrice: number | null
  quantityOnHand: number
  nearestExpiryDate: string | null
  isLowStock: boolean
  isExpiringSoon: boolean
  isActive: boolean
}

export function batchesOf(data: SeedData, itemId: string): StoredBatch[] {
  return data.batches.filter((batch) => batch.itemId === itemId)
}

function isExpired(batch: StoredBatch, now: number): boolean {
  return batch.expiryDate !== null && Date.parse(batch.expiryDate) <= now
}

/** The quantity on hand is never stored: it is what the batches still hold. */
export function quantityOnHand(data: SeedData, itemId: string): number {
  return batchesOf(data, itemId).reduce((sum, batch) => sum + batch.quantityRemaining, 0)
}

export function inventoryItemRecord(data: SeedData, item: StoredInventoryItem, now: number): InventoryItemRecord {
  const onHand = quantityOnHand(data, item.id)
  const expiries = batchesOf(data, item.id)
    .filter((batch) => batch.quantityRemaining > 0 && batch.expiryDate !== null)
    .map((batch) => Date.parse(batch.expiryDate as string))
  const nearest = expiries.length === 0 ? null : Math.min(...expiries)
  return {
    id: item.id,
    name: item.name,
    unit: item.unit,
    category: item.category,
    reorderThreshold: item.reorderThreshold,
    sellingPrice: item.sellingPrice,
    quantityOnHand: onHand,
    nearestExpiryDate: nearest === null ? null : new Date(nearest).toISOString(),
    isLowStock: onHand <= item.reorderThreshold,
    isExpiringSoon: nearest !== null && nearest - now <= EXPIRING_SOON_DAYS * 24 * 3600_000,
    isActive: item.isActive,
  }
}

export interface UsedItem {
  inventoryItemId: string
  quantity: number
}

/**
 * Batches that may be used, in the order they are used: earliest expiry first,
 * batches without expiry last, older receipts first among equals. Expired
 * batches are never handed out; they leave stock through an adjustment.
 */
function usableBatches(data: SeedData, itemId: string, now: number): StoredBatch[] {
  const expiryKey = (batch: StoredBatch) => (batch.expiryDate === null ? Number.POSITIVE_INFINITY : Date.parse(batch.expiryDate))
  return batchesOf(data, itemId)
    .filter((batch) => batch.quantityRemaining > 0 && !isExpired(batch, now))
    .sort((a, b) => expiryKey(a) - expiryKey(b) || Date.parse(a.receivedDate) - Date.parse(b.receivedDate))
}

/**
 * Checks every used item first and only then takes stock out, so a refusal
 * leaves all batches untouched. Several lines for the same item are added up.
 */
export function planUsage(data: SeedData, providerId: string, used: readonly UsedItem[], now: number): Map<StoredInventoryItem, number> {
  const totals = new Map<StoredInventoryItem, number>()
  for (const line of used) {
    const item = data.inventoryItems.find((candidate) => candidate.id === line.inventoryItemId && candidate.providerId === providerId)
    if (item === undefined) throw new HttpError(400, `Không tìm thấy vật tư "${line.inventoryItemId}" trong kho của phòng khám.`)
    if (!item.isActive) throw new HttpError(409, `Vật tư "${item.name}" đã bị ẩn khỏi danh mục kho.`)
    totals.set(item, (totals.get(item) ?? 0) + line.quantity)
  }
  for (const [item, quantity] of totals) {
    const usable = usableBatches(data, item.id, now).reduce((sum, batch) => sum + batch.quantityRemaining, 0)
    if (quantity > usable) {
      throw new HttpError(
        409,
        `Không đủ tồn kho "${item.name}": cần ${quantity} ${item.unit}, còn ${usable} ${item.unit} dùng được (không tính lô đã hết hạn).`,
      )
    }
  }
  return totals
}

/** Takes the planned quantities out of the batches and records one usage per item for the appointment. */
export function applyUsage(
  data: SeedData,
  providerId: string,
  appointmentId: string,
  plan: Map<StoredInventoryItem, number>,
  now: number,
): StoredUsage[] {
  const recorded: StoredUsage[] = []
  for (const [item, quantity] of plan) {
    let left = quantity
    const takenFrom: StoredUsage['takenFrom'] = []
    for (const batch of usableBatches(data, item.id, now)) {
      if (left <= 0) break
      const taken = Math.min(left, batch.quantityRemaining)
      batch.quantityRemaining = roundQuantity(batch.quantityRemaining - taken)
      left = roundQuantity(left - taken)
      takenFrom.push({ batchId: batch.id, quantity: taken })
    }
    const usage: StoredUsage = {
      id: `usage-${data.usages.length + 1}-${appointmentId.slice(0, 8)}`,
      providerId,
      appointmentId,
      itemId: item.id,
      quantity,
      usedAt: new Date(now).toISOString(),
      takenFrom,
    }
    data.usages.push(usage)
    recorded.push(usage)
  }
  return recorded
}

/** Quantities may be fractional (ml, gram); keep sums free of binary noise. */
function roundQuantity(value: number): number {
  return Math.round(value * 1000) / 1000
}
