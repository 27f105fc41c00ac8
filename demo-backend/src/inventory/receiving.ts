import { randomUUID } from 'node:crypto'
import { HttpError } from '../http-errors.ts'
import { foldForSearch } from '../http/text.ts'
import type { SeedData } from '../seed/index.ts'
import type { BatchReceipt, SupplierChoice } from './bodies.ts'
import type { StoredBatch, StoredInventoryItem, StoredSupplier } from './model.ts'

export function activeSuppliers(data: SeedData, providerId: string): StoredSupplier[] {
  return data.suppliers.filter((supplier) => supplier.providerId === providerId && !supplier.isDeleted)
}

/** The clinic's supplier of that name, compared without case or diacritics. */
export function supplierNamed(data: SeedData, providerId: string, name: string): StoredSupplier | undefined {
  const wanted = foldForSearch(name)
  return activeSuppliers(data, providerId).find((supplier) => foldForSearch(supplier.name) === wanted)
}

export function addSupplier(data: SeedData, providerId: string, name: string): StoredSupplier {
  const supplier: StoredSupplier = { id: `sup-${randomUUID()}`, providerId, name, isDeleted: false }
  data.suppliers.push(supplier)
  return supplier
}

/** A typed name that matches an existing supplier reuses it rather than creating a twin. */
function resolveSupplier(data: SeedData, providerId: string, choice: SupplierChoice): StoredSupplier | null {
  switch (choice.kind) {
    case 'none':
      return null
    case 'existing': {
      const supplier = activeSuppliers(data, providerId).find((candidate) => candidate.id === choice.supplierId)
      if (supplier === undefined) {
        throw new HttpError(409, 'Nhà cung cấp đã chọn không còn tồn tại (có thể vừa bị xoá). Vui lòng tải lại và chọn lại.')
      }
      return supplier
    }
    case 'new':
      return supplierNamed(data, providerId, choice.name) ?? addSupplier(data, providerId, choice.name)
  }
}

export function receiveBatch(data: SeedData, item: StoredInventoryItem, receipt: BatchReceipt, now: number): StoredBatch {
  const supplier = resolveSupplier(data, item.providerId, receipt.supplier)
  const batch: StoredBatch = {
    id: `batch-${randomUUID()}`,
    itemId: item.id,
    supplierId: supplier?.id ?? null,
    batchCode: receipt.batchCode,
    receivedDate: receipt.receivedDate ?? new Date(now).toISOString(),
    expiryDate: receipt.expiryDate,
    quantityReceived: receipt.quantityReceived,
    quantityRemaining: receipt.quantityReceived,
    costPricePerUnit: receipt.costPricePerUnit,
  }
  data.batches.push(batch)
  return batch
}
