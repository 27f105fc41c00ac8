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
