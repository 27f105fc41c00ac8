export interface StoredInventoryItem {
  id: string
  providerId: string
  name: string
  unit: string
  category: string | null
  reorderThreshold: number
  sellingPrice: number | null
  isActive: boolean
}

export interface StoredSupplier {
  id: string
  providerId: string
  name: string
  /** A removed supplier is no longer offered, but the batches it delivered keep its name. */
  isDeleted: boolean
}

/** Stock that arrived together; the quantity on hand of an item is the sum of its batches' remaining quantities. */
export interface StoredBatch {
  id: string
  itemId: string
  supplierId: string | null
  batchCode: string | null
  receivedDate: string
  expiryDate: string | null
  quantityReceived: number
  quantityRemaining: number
  costPricePerUnit: number
}

/** Stock taken out for a completed appointment: one entry per item, with the batches it came from. */
export interface StoredUsage {
  id: string
  providerId: string
  appointmentId: string
  itemId: string
  quantity: number
  usedAt: string
  takenFrom: { batchId: string; quantity: number }[]
}

export const ADJUSTMENT_REASONS = ['WASTAGE', 'EXPIRED', 'ADJUSTMENT'] as const
export type AdjustmentReason = (typeof ADJUSTMENT_REASONS)[number]

/** Stock taken out by hand (wastage, expiry, correction), with the batches it came from. */
export interface StoredAdjustment {
  id: string
  providerId: string
  itemId: string
  quantity: number
  reason: AdjustmentReason
  note: string | null
  createdAt: string
  createdBy: string
  takenFrom: { batchId: string; quantity: number }[]
}
