import { type RepositoryCall, segment, useRepositoryCall } from '@core'
import {
  inventoryBatchListSchema,
  inventoryItemListSchema,
  inventoryUsageListSchema,
  supplierListSchema,
  type SupplierBody,
} from '../model'
import type { AdjustmentBody, BatchReceiptBody, ItemBody } from '../inventory/model/forms'

const SUPPLIERS = '/api/v1/inventory/suppliers'
const ITEMS = '/api/v1/inventory/items'

/** The inventory endpoints; lists are read entry by entry, writes are done on a 2xx answer. */
export function createInventoryRepository(call: RepositoryCall) {
  const item = (id: string, action = '') => `${ITEMS}/${segment(id)}${action}`
  return {
    getSuppliers: () => call('GET', SUPPLIERS, undefined, { schema: supplierListSchema }),
    createSupplier: (supplier: SupplierBody) => call('POST', SUPPLIERS, supplier),
    updateSupplier: (id: string, supplier: SupplierBody) => call('PATCH', `${SUPPLIERS}/${segment(id)}`, supplier),
    deleteSupplier: async (id: string): Promise<void> => {
      await call('DELETE', `${SUPPLIERS}/${segment(id)}`)
    },
    getItems: () => call('GET', ITEMS, undefined, { schema: inventoryItemListSchema }),
    createItem: (body: ItemBody) => call('POST', ITEMS, body),
    updateItem: (id: string, body: ItemBody) => call('PATCH', item(id), body),
    deactivateItem: async (id: string): Promise<void> => {
      await call('DELETE', item(id))
    },
    receiveBatch: (id: string, batch: BatchReceiptBody) => call('POST', item(id, '/batches'), batch),
    getBatches: (id: string) => call('GET', item(id, '/batches'), undefined, { schema: inventoryBatchListSchema }),
    adjustStock: (id: string, adjustment: AdjustmentBody) => call('POST', item(id, '/adjustments'), adjustment),
    getUsagesForAppointment: (appointmentId: string) =>
      call('GET', '/api/v1/inventory/usages', { appointmentId }, { schema: inventoryUsageListSchema }),
  }
}

export type InventoryRepository = ReturnType<typeof createInventoryRepository>

export function useInventoryRepository(): InventoryRepository {
  return createInventoryRepository(useRepositoryCall())
}
