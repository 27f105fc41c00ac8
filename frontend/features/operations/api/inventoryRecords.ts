import type { ApiRecord } from '@core'

/** Inventory records as the repository hands them over. */
export type SupplierRecord = ApiRecord
export type SupplierDraft = ApiRecord
export type InventoryItem = ApiRecord
export type InventoryItemDraft = ApiRecord
export type InventoryBatch = ApiRecord
export type InventoryBatchReceipt = ApiRecord
export type StockAdjustment = ApiRecord
export type InventoryUsage = ApiRecord
