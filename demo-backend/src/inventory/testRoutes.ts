import type { FastifyPluginAsync } from 'fastify'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import type { DemoStore } from '../store.ts'
import type { StoredBatch, StoredInventoryItem } from './model.ts'

export interface InventoryTestRoutesOptions {
  store: DemoStore
}

const DAY = 24 * 3600_000
const MAX_SEEDED = 20_000
const UNITS = ['viên', 'chai', 'ml', 'hộp', 'lọ', 'gói', 'cái']

function count(body: Record<string, unknown>, field: string): number {
  const value = body[field]
  if (typeof value !== 'number' || !Number.isInteger(value) || value < 0 || value > MAX_SEEDED) {
    throw new HttpError(400, `${field}: expected a whole number from 0 to ${MAX_SEEDED}.`)
  }
  return value
}

/**
 * Test-only: adds `items` stock items to a clinic (default the first seeded one), with `batches`
 * batches spread over them round-robin — the volume the rendering benchmark measures. Some items
 * end up low on stock and some expire within days, so both warnings show.
 */
export const inventoryTestRoutes: FastifyPluginAsync<InventoryTestRoutesOptions> = async (app, { store }) => {
  app.post('/__test__/seed-inventory', async (request) => {
    const body = bodyRecord(request.body)
    const itemCount = count(body, 'items')
    const batchCount = count(body, 'batches')
    const providerId = typeof body.providerId === 'string' && body.providerId !== '' ? body.providerId : 'prov-an-binh'
    const now = store.now()
    const items: StoredInventoryItem[] = Array.from({ length: itemCount }, (_, index) => ({
      id: `item-seeded-${index}`,
      providerId,
      name: `Mặt hàng thử ${String(index + 1).padStart(4, '0')}`,
      unit: UNITS[index % UNITS.length] ?? 'cái',
      category: index % 3 === 0 ? 'Thuốc' : index % 3 === 1 ? 'Vật tư y tế' : null,
      reorderThreshold: 10,
      sellingPrice: index % 4 === 0 ? null : 10_000 + index * 500,
      isActive: true,
    }))
    const batches: StoredBatch[] = itemCount === 0 ? [] : Array.from({ length: batchCount }, (_, index) => {
      const item = items[index % itemCount] as StoredInventoryItem
      const received = 1 + (index % 12)
      return {
        id: `batch-seeded-${index}`,
        itemId: item.id,
        supplierId: null,
        batchCode: index % 5 === 0 ? null : `LOT-${index}`,
        receivedDate: new Date(now - received * DAY).toISOString(),
        expiryDate: index % 7 === 0 ? null : new Date(now + (5 + (index % 400)) * DAY).toISOString(),
        quantityReceived: 20,
        quantityRemaining: index % 9 === 0 ? 1 : 12,
        costPricePerUnit: 5_000 + (index % 50) * 1_000,
      }
    })
    store.data.inventoryItems.push(...items)
    store.data.batches.push(...batches)
    return { status: 'seeded', items: items.length, batches: batches.length }
  })
}
