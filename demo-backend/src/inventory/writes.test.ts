import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, MAI_SPA, PINNED_NOW, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'
import type { InventoryItemRecord } from './stock.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, RECEPTIONIST))
})

afterEach(async () => {
  await server.app.close()
})

const DAY = 24 * 3600_000
const inDays = (days: number) => new Date(PINNED_NOW + days * DAY).toISOString()

async function send(method: 'POST' | 'PATCH' | 'DELETE', url: string, payload?: unknown) {
  return server.app.inject({ method, url: `/api/v1/inventory${url}`, headers, payload: payload as object })
}

async function items(): Promise<Record<string, InventoryItemRecord>> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/inventory/items', headers })
  return Object.fromEntries((response.json() as InventoryItemRecord[]).map((item) => [item.id, item]))
}

async function item(id: string): Promise<InventoryItemRecord | undefined> {
  return (await items())[id]
}

interface BatchView {
  id: string
  batchCode: string | null
  supplierName: string | null
  quantityRemaining: number
}

async function batches(itemId: string): Promise<BatchView[]> {
  return (await server.app.inject({ method: 'GET', url: `/api/v1/inventory/items/${itemId}/batches`, headers })).json() as BatchView[]
}

async function supplierNames(): Promise<string[]> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/inventory/suppliers', headers })
  return (response.json() as { name: string }[]).map((supplier) => supplier.name)
}

describe('stock adjustments', () => {
  it('writes off expired stock before usable stock and records the reason', async () => {
    // Drontal: 3 left in a batch that expired 10 days ago, 18 in a valid one.
    const response = await send('POST', '/items/item-ab-drontal/adjustments', { quantity: 5, reason: 'EXPIRED', note: '  Lô cũ hết hạn ' })
    expect(response.statusCode, response.body).toBe(201)
    expect(response.json()).toMatchObject({ quantity: 5, reason: 'EXPIRED', note: 'Lô cũ hết hạn', quantityOnHand: 16 })
    const remaining = Object.fromEntries((await batches('item-ab-drontal')).map((batch) => [batch.id, batch.quantityRemaining]))
    expect(remaining).toEqual({ 'batch-ab-drontal-1': 0, 'batch-ab-drontal-2': 16 })
    expect(await item('item-ab-drontal')).toMatchObject({ quantityOnHand: 16 })
  })

  it('takes the whole stock to exactly zero and flags the item as low', async () => {
    const response = await send('POST', '/items/item-ab-syringe/adjustments', { quantity: 8, reason: 'WASTAGE' })
    expect(response.statusCode, response.body).toBe(201)
    expect(await item('item-ab-syringe')).toMatchObject({ quantityOnHand: 0, isLowStock: true })
  })

  it('handles fractional quantities without binary noise', async () => {
    await send('POST', '/items/item-ab-meloxicam/adjustments', { quantity: 0.1, reason: 'ADJUSTMENT' })
    await send('POST', '/items/item-ab-meloxicam/adjustments', { quantity: 0.2, reason: 'ADJUSTMENT' })
    expect(await item('item-ab-meloxicam')).toMatchObject({ quantityOnHand: 59.7 })
  })

  it.each([
    ['more than on hand', { quantity: 9, reason: 'WASTAGE' }, 409, 'chỉ còn 8 cái'],
    ['a quantity of 0', { quantity: 0, reason: 'WASTAGE' }, 400, 'Số lượng phải lớn hơn 0'],
    ['a negative quantity (which would add stock)', { quantity: -5, reason: 'ADJUSTMENT' }, 400, 'Số lượng phải lớn hơn 0'],
    ['a quantity in letters', { quantity: 'năm', reason: 'WASTAGE' }, 400, 'Số lượng phải lớn hơn 0'],
    ['an absurd quantity', { quantity: 1e12, reason: 'WASTAGE' }, 400, 'Số lượng quá lớn'],
    ['no reason', { quantity: 1 }, 400, 'lý do'],
    ['an unknown reason', { quantity: 1, reason: 'STOLEN' }, 400, 'WASTAGE, EXPIRED, ADJUSTMENT'],
  ])('refuses %s and changes nothing', async (_name, body, status, message) => {
    const response = await send('POST', '/items/item-ab-syringe/adjustments', body)
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toContain(message)
    expect(await item('item-ab-syringe')).toMatchObject({ quantityOnHand: 8 })
  })

  it('answers an item of another clinic, or one that does not exist, with 404', async () => {
    for (const id of ['item-mai-shampoo', 'item-gone']) {
      const response = await send('POST', `/items/${id}/adjustments`, { quantity: 1, reason: 'WASTAGE' })
      expect(response.statusCode).toBe(404)
      expect(response.json().message).toContain('tải lại')
    }
  })
})

describe('receiving batches', () => {
  it('raises the stock, moves the nearest expiry and shows the batch first in the history', async () => {
    const response = await send('POST', '/items/item-ab-rabies/batches', {
      supplierId: 'sup-ab-1',
      batchCode: ' RB-9001 ',
      quantityReceived: 10,
      costPricePerUnit: 72_000,
      expiryDate: inDays(20),
    })
    expect(response.statusCode, response.body).toBe(201)
    expect(await item('item-ab-rabies')).toMatchObject({ quantityOnHand: 22, isExpiringSoon: true, nearestExpiryDate: inDays(20) })
    expect((await batches('item-ab-rabies'))[0]).toMatchObject({ batchCode: 'RB-9001', supplierName: 'Công ty TNHH Thú y Việt Pháp', quantityRemaining: 10 })
  })

  it('creates a typed supplier once and reuses it when typed again in other letter case', async () => {
    const body = { quantityReceived: 5, costPricePerUnit: 0 }
    expect((await send('POST', '/items/item-ab-gauze/batches', { ...body, newSupplierName: 'Y tế Hoà Bình' })).statusCode).toBe(201)
    expect((await send('POST', '/items/item-ab-saline/batches', { ...body, newSupplierName: 'y tế hoà bình' })).statusCode).toBe(201)
    expect((await supplierNames()).filter((name) => name === 'Y tế Hoà Bình')).toHaveLength(1)
    expect((await batches('item-ab-saline'))[0]).toMatchObject({ supplierName: 'Y tế Hoà Bình' })
  })

  it.each([
    ['a quantity of 0', { quantityReceived: 0 }, 400, 'Số lượng phải lớn hơn 0'],
    ['no cost price', { costPricePerUnit: undefined }, 400, 'Giá nhập không hợp lệ'],
    ['a negative cost price', { costPricePerUnit: -1 }, 400, 'Giá nhập không hợp lệ'],
    ['an absurd cost price', { costPricePerUnit: 1e13 }, 400, 'Giá nhập không hợp lệ'],
    ['an expiry before the received date', { receivedDate: inDays(0), expiryDate: inDays(-3) }, 400, 'Hạn dùng'],
    ['an expiry that is no date', { expiryDate: 'tháng sau' }, 400, 'expiryDate'],
    ['both a supplier and a new supplier name', { supplierId: 'sup-ab-1', newSupplierName: 'Khác' }, 400, 'newSupplierName'],
    ['a supplier removed meanwhile', { supplierId: 'sup-ab-2', removeFirst: true }, 409, 'tải lại'],
    ['a supplier of another clinic', { supplierId: 'sup-mai-1' }, 409, 'tải lại'],
  ] as [string, Record<string, unknown>, number, string][])('refuses %s and adds nothing', async (_name, { removeFirst, ...change }, status, message) => {
    if (removeFirst === true) expect((await send('DELETE', '/suppliers/sup-ab-2')).statusCode).toBe(204)
    const response = await send('POST', '/items/item-ab-gauze/batches', { quantityReceived: 5, costPricePerUnit: 6_000, ...change })
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toContain(message)
    expect(await batches('item-ab-gauze')).toHaveLength(1)
  })
})

describe('items', () => {
  it('creates an item with the default threshold of its unit and no stock', async () => {
    const response = await send('POST', '/items', { name: ' Gel siêu âm ', unit: 'ml', category: '' })
    expect(response.statusCode, response.body).toBe(201)
    expect(response.json()).toMatchObject({
      name: 'Gel siêu âm',
      unit: 'ml',
      category: null,
      reorderThreshold: 50,
      sellingPrice: null,
      quantityOnHand: 0,
      isLowStock: true,
      nearestExpiryDate: null,
      isActive: true,
    })
  })

  it.each([
    ['a blank name', { name: '  ', unit: 'viên' }, 'Vui lòng nhập tên mặt hàng'],
    ['no unit', { name: 'Gạc' }, 'Vui lòng chọn đơn vị'],
    ['a negative threshold', { name: 'Gạc', unit: 'cuộn', reorderThreshold: -1 }, 'Ngưỡng cảnh báo'],
    ['a selling price in letters', { name: 'Gạc', unit: 'cuộn', sellingPrice: 'mười nghìn' }, 'Giá bán không hợp lệ'],
  ])('refuses %s', async (_name, body, message) => {
    const response = await send('POST', '/items', body)
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toContain(message)
  })

  it('changes only the named fields and clears the selling price on null', async () => {
    const response = await send('PATCH', '/items/item-ab-amox', { name: 'Amoxicillin 250mg (vỉ 10)', sellingPrice: null })
    expect(response.statusCode, response.body).toBe(200)
    expect(await item('item-ab-amox')).toMatchObject({ name: 'Amoxicillin 250mg (vỉ 10)', unit: 'viên', category: 'Thuốc', reorderThreshold: 20, sellingPrice: null })
  })

  it('hides an item but keeps its stock and history', async () => {
    expect((await send('DELETE', '/items/item-ab-rabies')).statusCode).toBe(204)
    expect((await send('DELETE', '/items/item-ab-rabies')).statusCode).toBe(204)
    expect(await item('item-ab-rabies')).toMatchObject({ isActive: false, quantityOnHand: 12 })
    expect(await batches('item-ab-rabies')).toHaveLength(2)
  })

  it.each([
    ['an edit', 'PATCH', '', { name: 'Rabisin' }],
    ['a batch receipt', 'POST', '/batches', { quantityReceived: 5, costPricePerUnit: 70_000 }],
    ['an adjustment', 'POST', '/adjustments', { quantity: 1, reason: 'EXPIRED' }],
  ] as const)('refuses %s of an item hidden meanwhile with 409 and asks for a reload', async (_name, method, suffix, body) => {
    await send('DELETE', '/items/item-ab-rabies')
    const response = await send(method, `/items/item-ab-rabies${suffix}`, body)
    expect(response.statusCode).toBe(409)
    expect(response.json().message).toContain('tải lại')
    expect(await item('item-ab-rabies')).toMatchObject({ name: 'Vaccine dại Rabisin', quantityOnHand: 12 })
  })
})

describe('suppliers', () => {
  it('creates, renames and removes a supplier; a removed supplier keeps its name on delivered batches', async () => {
    const created = await send('POST', '/suppliers', { name: 'Công ty Dược Thú y Đồng Nai' })
    expect(created.statusCode).toBe(201)
    const { id } = created.json() as { id: string }
    expect((await send('PATCH', `/suppliers/${id}`, { name: 'Dược Thú y Đồng Nai' })).statusCode).toBe(200)
    expect(await supplierNames()).toContain('Dược Thú y Đồng Nai')
    expect((await send('DELETE', '/suppliers/sup-ab-1')).statusCode).toBe(204)
    expect(await supplierNames()).not.toContain('Công ty TNHH Thú y Việt Pháp')
    expect((await batches('item-ab-rabies'))[0]).toMatchObject({ supplierName: 'Công ty TNHH Thú y Việt Pháp' })
  })

  it.each([
    ['a blank name', 'POST', '/suppliers', { name: ' ' }, 400],
    ['a name already in the list', 'POST', '/suppliers', { name: 'nhà thuốc thú y sài gòn vet' }, 409],
    ['a rename onto another supplier', 'PATCH', '/suppliers/sup-ab-1', { name: 'Nhà thuốc thú y Sài Gòn Vet' }, 409],
    ['a supplier of another clinic', 'PATCH', '/suppliers/sup-mai-1', { name: 'Mới' }, 404],
  ] as const)('refuses %s', async (_name, method, url, body, status) => {
    const response = await send(method, url, body)
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toBeTruthy()
  })

  it('keeps each clinic supplier list apart', async () => {
    const owner = await signIn(server.app, 'lan.nguyen@anbinhvet.vn')
    const response = await server.app.inject({ method: 'GET', url: '/api/v1/inventory/suppliers', headers: clinicHeaders(owner, MAI_SPA) })
    expect((response.json() as { name: string }[]).map((supplier) => supplier.name)).toEqual(['Đại lý Pet Care Miền Nam'])
  })
})
