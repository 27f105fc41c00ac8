import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { appointmentIdOf } from '../seed/appointments.ts'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, signIn, startDemo, VET } from '../testing/demoSession.ts'
import type { InventoryItemRecord } from './stock.ts'

let server: DemoServer
let headers: Record<string, string>
const CONFIRMED = appointmentIdOf('ab-t3')

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, VET))
})

afterEach(async () => {
  await server.app.close()
})

async function complete(items: unknown, id = CONFIRMED) {
  return server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/complete`, headers, payload: items === undefined ? undefined : { items } })
}

async function onHand(): Promise<Record<string, number>> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/inventory/items', headers })
  return Object.fromEntries((response.json() as InventoryItemRecord[]).map((item) => [item.id, item.quantityOnHand]))
}

async function remaining(itemId: string): Promise<Record<string, number>> {
  const response = await server.app.inject({ method: 'GET', url: `/api/v1/inventory/items/${itemId}/batches`, headers })
  return Object.fromEntries((response.json() as { id: string; quantityRemaining: number }[]).map((batch) => [batch.id, batch.quantityRemaining]))
}

async function status(id = CONFIRMED): Promise<string> {
  return (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json().status
}

describe('completing with used items', () => {
  it('takes stock from the batch that expires first and moves on to the next', async () => {
    // Amoxicillin: 200 in an older batch expiring in 300 days, 16 in a newer one expiring in 25 days.
    expect(await remaining('item-ab-amox')).toEqual({ 'batch-ab-amox-1': 200, 'batch-ab-amox-2': 16 })
    const response = await complete([{ inventoryItemId: 'item-ab-amox', quantity: 20 }])
    expect(response.statusCode, response.body).toBe(200)
    expect(await remaining('item-ab-amox')).toEqual({ 'batch-ab-amox-1': 196, 'batch-ab-amox-2': 0 })
    expect((await onHand())['item-ab-amox']).toBe(196)
    const usages = await server.app.inject({ method: 'GET', url: `/api/v1/inventory/usages?appointmentId=${CONFIRMED}`, headers })
    expect(usages.json()).toEqual([expect.objectContaining({ itemName: 'Amoxicillin 250mg', quantity: 20, unit: 'viên' })])
    expect(await status()).toBe('COMPLETED')
  })

  it('never hands out an expired batch', async () => {
    // Drontal: 3 left in an expired batch, 18 in a valid one.
    expect((await complete([{ inventoryItemId: 'item-ab-drontal', quantity: 5 }])).statusCode).toBe(200)
    expect(await remaining('item-ab-drontal')).toEqual({ 'batch-ab-drontal-1': 3, 'batch-ab-drontal-2': 13 })
  })

  it('completes without a body, leaving stock alone', async () => {
    const before = await onHand()
    expect((await complete(undefined)).statusCode).toBe(200)
    expect(await onHand()).toEqual(before)
    expect(await status()).toBe('COMPLETED')
  })

  it.each([
    ['more than on hand', [{ inventoryItemId: 'item-ab-syringe', quantity: 9 }], 409, 'Không đủ tồn kho "Kim tiêm 3ml": cần 9 cái, còn 8 cái'],
    ['two lines of one item that together exceed the stock', [{ inventoryItemId: 'item-ab-syringe', quantity: 5 }, { inventoryItemId: 'item-ab-syringe', quantity: 4 }], 409, 'cần 9 cái, còn 8 cái'],
    ['stock that exists only in an expired batch', [{ inventoryItemId: 'item-ab-drontal', quantity: 19 }], 409, 'còn 18 viên'],
    ['a good line followed by a short one', [{ inventoryItemId: 'item-ab-vac5', quantity: 1 }, { inventoryItemId: 'item-ab-syringe', quantity: 50 }], 409, 'Kim tiêm 3ml'],
    ['a hidden item', [{ inventoryItemId: 'item-ab-otomax', quantity: 1 }], 409, 'đã bị ẩn'],
    ['an item of another clinic', [{ inventoryItemId: 'item-mai-shampoo', quantity: 1 }], 400, 'item-mai-shampoo'],
    ['a quantity of 0', [{ inventoryItemId: 'item-ab-amox', quantity: 0 }], 400, 'lớn hơn 0'],
    ['a quantity sent as text', [{ inventoryItemId: 'item-ab-amox', quantity: '2' }], 400, 'lớn hơn 0'],
    ['items that are not a list', { inventoryItemId: 'item-ab-amox' }, 400, 'items'],
  ])('refuses %s and changes nothing', async (_name, items, code, message) => {
    const before = await onHand()
    const response = await complete(items)
    expect(response.statusCode).toBe(code)
    expect(response.json().message).toContain(message)
    expect(await onHand()).toEqual(before)
    expect(await status()).toBe('CONFIRMED')
  })

  it('takes nothing from stock when the appointment cannot be completed', async () => {
    const before = await onHand()
    const response = await complete([{ inventoryItemId: 'item-ab-amox', quantity: 2 }], appointmentIdOf('ab-t4'))
    expect(response.statusCode).toBe(409)
    expect(await onHand()).toEqual(before)
  })
})

describe('inventory list', () => {
  it('derives stock, nearest expiry and the warning flags from the batches', async () => {
    const response = await server.app.inject({ method: 'GET', url: '/api/v1/inventory/items', headers })
    const items = Object.fromEntries((response.json() as InventoryItemRecord[]).map((item) => [item.id, item]))
    expect(items['item-ab-syringe']).toMatchObject({ quantityOnHand: 8, isLowStock: true, nearestExpiryDate: null, isExpiringSoon: false })
    expect(items['item-ab-meloxicam']).toMatchObject({ quantityOnHand: 60, isLowStock: false, isExpiringSoon: true })
    expect(items['item-ab-drontal']).toMatchObject({ quantityOnHand: 21, isExpiringSoon: true })
    expect(items['item-ab-otomax']).toMatchObject({ isActive: false })
    expect(items['item-mai-shampoo']).toBeUndefined()
  })
})
