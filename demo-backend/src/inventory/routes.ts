import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { asQuery, optionalText } from '../http/query.ts'
import type { DemoStore } from '../store.ts'
import { batchesOf, inventoryItemRecord } from './stock.ts'

export interface InventoryRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

export const inventoryRoutes: FastifyPluginAsync<InventoryRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/inventory/items', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const now = store.now()
    return store.data.inventoryItems
      .filter((item) => item.providerId === providerId)
      .map((item) => inventoryItemRecord(store.data, item, now))
  })

  app.get<{ Params: { id: string } }>('/api/v1/inventory/items/:id/batches', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const item = store.data.inventoryItems.find((candidate) => candidate.id === request.params.id && candidate.providerId === providerId)
    if (item === undefined) throw new HttpError(404, 'Không tìm thấy mặt hàng trong kho.')
    return batchesOf(store.data, item.id)
      .sort((a, b) => Date.parse(b.receivedDate) - Date.parse(a.receivedDate))
      .map((batch) => ({
        id: batch.id,
        batchCode: batch.batchCode,
        supplierName: store.data.suppliers.find((supplier) => supplier.id === batch.supplierId)?.name ?? null,
        receivedDate: batch.receivedDate,
        expiryDate: batch.expiryDate,
        quantityReceived: batch.quantityReceived,
        quantityRemaining: batch.quantityRemaining,
        costPricePerUnit: batch.costPricePerUnit,
      }))
  })

  app.get('/api/v1/inventory/suppliers', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.suppliers
      .filter((supplier) => supplier.providerId === providerId)
      .map((supplier) => ({ id: supplier.id, name: supplier.name }))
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
