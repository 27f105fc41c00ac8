import { randomUUID } from 'node:crypto'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import { asQuery, optionalText } from '../http/query.ts'
import type { SeedData } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import { adjustStock } from './adjustments.ts'
import { parseAdjustment, parseBatchReceipt, parseItemChanges, parseNewItem, parseSupplierName } from './bodies.ts'
import type { StoredBatch, StoredInventoryItem, StoredSupplier } from './model.ts'
import { activeSuppliers, addSupplier, receiveBatch, supplierNamed } from './receiving.ts'
import { batchesOf, inventoryItemRecord, quantityOnHand } from './stock.ts'

export interface InventoryRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

type IdRequest = FastifyRequest<{ Params: { id: string } }>

function batchRecord(data: SeedData, batch: StoredBatch) {
  return {
    id: batch.id,
    batchCode: batch.batchCode,
    supplierName: data.suppliers.find((supplier) => supplier.id === batch.supplierId)?.name ?? null,
    receivedDate: batch.receivedDate,
    expiryDate: batch.expiryDate,
    quantityReceived: batch.quantityReceived,
    quantityRemaining: batch.quantityRemaining,
    costPricePerUnit: batch.costPricePerUnit,
  }
}

const supplierRecord = (supplier: StoredSupplier) => ({ id: supplier.id, name: supplier.name })

export const inventoryRoutes: FastifyPluginAsync<InventoryRoutesOptions> = async (app, { store, tokens }) => {
  /** The clinic's item named in the path; hidden items are still found (their history stays readable). */
  function ownItem(request: IdRequest): StoredInventoryItem {
    const { providerId } = requireProvider(request, store, tokens)
    const item = store.data.inventoryItems.find((candidate) => candidate.id === request.params.id && candidate.providerId === providerId)
    if (item === undefined) throw new HttpError(404, 'Không tìm thấy mặt hàng trong kho (có thể đã bị xoá). Vui lòng tải lại danh mục.')
    return item
  }

  /** The clinic's item for a change: a hidden item takes no more changes or stock movements. */
  function ownActiveItem(request: IdRequest): StoredInventoryItem {
    const item = ownItem(request)
    if (!item.isActive) {
      throw new HttpError(409, `Mặt hàng "${item.name}" đã bị ẩn khỏi danh mục kho (có thể bởi người khác). Vui lòng tải lại danh mục.`)
    }
    return item
  }

  function ownSupplier(request: IdRequest): StoredSupplier {
    const { providerId } = requireProvider(request, store, tokens)
    const supplier = activeSuppliers(store.data, providerId).find((candidate) => candidate.id === request.params.id)
    if (supplier === undefined) throw new HttpError(404, 'Không tìm thấy nhà cung cấp (có thể đã bị xoá). Vui lòng tải lại.')
    return supplier
  }

  function refuseDuplicateSupplier(providerId: string, name: string, except?: StoredSupplier): void {
    const twin = supplierNamed(store.data, providerId, name)
    if (twin !== undefined && twin !== except) throw new HttpError(409, `Nhà cung cấp "${twin.name}" đã có trong danh sách.`)
  }

  const itemRecord = (item: StoredInventoryItem) => inventoryItemRecord(store.data, item, store.now())

  app.get('/api/v1/inventory/items', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.inventoryItems.filter((item) => item.providerId === providerId).map(itemRecord)
  })

  app.post('/api/v1/inventory/items', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const fields = parseNewItem(bodyRecord(request.body))
    const item: StoredInventoryItem = { id: `item-${randomUUID()}`, providerId, ...fields, isActive: true }
    store.data.inventoryItems.push(item)
    return reply.code(201).send(itemRecord(item))
  })

  app.patch('/api/v1/inventory/items/:id', async (request: IdRequest) => {
    const item = ownActiveItem(request)
    Object.assign(item, parseItemChanges(bodyRecord(request.body)))
    return itemRecord(item)
  })

  /** Hiding keeps the item and its batches, usages and adjustments; hiding it again changes nothing. */
  app.delete('/api/v1/inventory/items/:id', async (request: IdRequest, reply) => {
    ownItem(request).isActive = false
    return reply.code(204).send()
  })

  app.get('/api/v1/inventory/items/:id/batches', async (request: IdRequest) => {
    const item = ownItem(request)
    return batchesOf(store.data, item.id)
      .sort((a, b) => Date.parse(b.receivedDate) - Date.parse(a.receivedDate))
      .map((batch) => batchRecord(store.data, batch))
  })

  app.post('/api/v1/inventory/items/:id/batches', async (request: IdRequest, reply) => {
    const item = ownActiveItem(request)
    const now = store.now()
    const batch = receiveBatch(store.data, item, parseBatchReceipt(bodyRecord(request.body), now), now)
    return reply.code(201).send(batchRecord(store.data, batch))
  })

  app.post('/api/v1/inventory/items/:id/adjustments', async (request: IdRequest, reply) => {
    const item = ownActiveItem(request)
    const { user } = requireProvider(request, store, tokens)
    const adjustment = adjustStock(store.data, item, parseAdjustment(bodyRecord(request.body)), user.id, store.now())
    return reply.code(201).send({
      id: adjustment.id,
      itemId: item.id,
      quantity: adjustment.quantity,
      reason: adjustment.reason,
      note: adjustment.note,
      createdAt: adjustment.createdAt,
      quantityOnHand: quantityOnHand(store.data, item.id),
    })
  })

  app.get('/api/v1/inventory/suppliers', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return activeSuppliers(store.data, providerId).map(supplierRecord)
  })

  app.post('/api/v1/inventory/suppliers', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const name = parseSupplierName(bodyRecord(request.body))
    refuseDuplicateSupplier(providerId, name)
    return reply.code(201).send(supplierRecord(addSupplier(store.data, providerId, name)))
  })

  app.patch('/api/v1/inventory/suppliers/:id', async (request: IdRequest) => {
    const supplier = ownSupplier(request)
    const name = parseSupplierName(bodyRecord(request.body))
    refuseDuplicateSupplier(supplier.providerId, name, supplier)
    supplier.name = name
    return supplierRecord(supplier)
  })

  /** The supplier leaves the list; batches it delivered keep showing its name. */
  app.delete('/api/v1/inventory/suppliers/:id', async (request: IdRequest, reply) => {
    ownSupplier(request).isDeleted = true
    return reply.code(204).send()
  })

  app.get('/api/v1/inventory/usages', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const appointmentId = optionalText(asQuery(request.query), 'appointmentId')
    if (appointmentId === undefined) throw new HttpError(400, 'Thiếu tham số appointmentId.')
    return store.data.usages
      .filter((usage) => usage.providerId === providerId && usage.appointmentId === appointmentId)
      .map((usage) => {
        const item = store.data.inventoryItems.find((candidate) => candidate.id === usage.itemId)
        return {
          id: usage.id,
          appointmentId: usage.appointmentId,
          inventoryItemId: usage.itemId,
          itemName: item?.name ?? '',
          quantity: usage.quantity,
          unit: item?.unit ?? '',
          usedAt: usage.usedAt,
        }
      })
  })
}
