import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, signIn, startDemo } from '../testing/demoSession.ts'
import type { InventoryItemRecord } from './stock.ts'

let server: DemoServer

beforeEach(async () => {
  server = await startDemo({}, { DEMO_BACKEND_TEST_ROUTES: '1' })
})

afterEach(async () => {
  await server.app.close()
})

describe('seeding stock volume for the benchmark', () => {
  it('adds the items with their batches, stock computed from the batches and both warnings present', async () => {
    const seeded = await server.app.inject({ method: 'POST', url: '/__test__/seed-inventory', payload: { items: 50, batches: 200 } })
    expect(seeded.json()).toEqual({ status: 'seeded', items: 50, batches: 200 })
    const headers = clinicHeaders(await signIn(server.app))
    const items = (await server.app.inject({ method: 'GET', url: '/api/v1/inventory/items', headers })).json() as InventoryItemRecord[]
    const added = items.filter((item) => item.id.startsWith('item-seeded-'))
    expect(added).toHaveLength(50)
    expect(added.every((item) => item.quantityOnHand > 0)).toBe(true)
    expect(added.some((item) => item.isExpiringSoon)).toBe(true)
    expect(added.some((item) => !item.isExpiringSoon)).toBe(true)
    const batches = await server.app.inject({ method: 'GET', url: '/api/v1/inventory/items/item-seeded-0/batches', headers })
    expect(batches.json()).toHaveLength(4)
  })

  it.each([{ items: -1, batches: 0 }, { items: 10, batches: 'many' }, { items: 1e9, batches: 0 }])('refuses %j', async (payload) => {
    const response = await server.app.inject({ method: 'POST', url: '/__test__/seed-inventory', payload })
    expect(response.statusCode).toBe(400)
  })
})
