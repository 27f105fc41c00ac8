import { type RepositoryCall, segment, useRepositoryCall } from '@core'
import type { SupplierRecord, SupplierDraft, InventoryItem, InventoryItemDraft, InventoryBatch, InventoryBatchReceipt, StockAdjustment, InventoryUsage } from './inventoryRecords'
import {
  inventoryBatchListSchema,
  inventoryItemListSchema,
  supplierListSchema,
  type InventoryBatch as CheckedBatch,
  type InventoryItem as CheckedItem,
  type Supplier,
} from '../inventory/model/inventory'

const SUPPLIERS = '/api/v1/inventory/suppliers'
const ITEMS = '/api/v1/inventory/items'

export function createInventoryRepository(call: RepositoryCall) {
  const item = (id: string, action = '') => `${ITEMS}/${segment(id)}${action}`
  return {
    getSuppliers: () => call<Supplier[]>('GET', SUPPLIERS, undefined, { schema: supplierListSchema }),
    createSupplier: (supplier: SupplierDraft) => call<SupplierRecord>('POST', SUPPLIERS, supplier),
    updateSupplier: (id: string, supplier: SupplierDraft) =>
      call<SupplierRecord>('PATCH', `${SUPPLIERS}/${segment(id)}`, supplier),
    deleteSupplier: async (id: string): Promise<void> => {
      await call('DELETE', `${SUPPLIERS}/${segment(id)}`)
    },
    getItems: () => call<CheckedItem[]>('GET', ITEMS, undefined, { schema: inventoryItemListSchema }),
    createItem: (draft: InventoryItemDraft) => call<InventoryItem>('POST', ITEMS, draft),
    updateItem: (id: string, draft: InventoryItemDraft) => call<InventoryItem>('PATCH', item(id), draft),
    deactivateItem: async (id: string): Promise<void> => {
      await call('DELETE', item(id))
    },
    receiveBatch: (id: string, batch: InventoryBatchReceipt) => call<InventoryBatch>('POST', item(id, '/batches'), batch),
    getBatches: (id: string) => call<CheckedBatch[]>('GET', item(id, '/batches'), undefined, { schema: inventoryBatchListSchema }),
    adjustStock: (id: string, adjustment: StockAdjustment) => call<unknown>('POST', item(id, '/adjustments'), adjustment),
    getUsagesForAppointment: (appointmentId: string) =>
      call<InventoryUsage[]>('GET', '/api/v1/inventory/usages', { appointmentId }),
  }
}

export type InventoryRepository = ReturnType<typeof createInventoryRepository>

export function useInventoryRepository(): InventoryRepository {
  return createInventoryRepository(useRepositoryCall())
}
