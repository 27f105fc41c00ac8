import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from './server.ts'
import { clinicHeaders, MAI_SPA, OWNER, signIn, startDemo, VET } from './testing/demoSession.ts'

let server: DemoServer

beforeEach(async () => {
  server = await startDemo()
})

afterEach(async () => {
  await server.app.close()
})

type Method = 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE'

const ENDPOINTS: [Method, string][] = [
  ['GET', '/api/v1/provider/services'],
  ['PUT', '/api/v1/provider/services'],
  ['POST', '/api/v1/provider/services/custom'],
  ['PUT', '/api/v1/provider/services/custom/svc-ab-spay-cat'],
  ['PATCH', '/api/v1/provider/services/ps-ab-checkup/status'],
  ['DELETE', '/api/v1/provider/services/ps-ab-checkup'],
  ['POST', '/api/v1/inventory/items'],
  ['PATCH', '/api/v1/inventory/items/item-ab-amox'],
  ['DELETE', '/api/v1/inventory/items/item-ab-amox'],
  ['POST', '/api/v1/inventory/items/item-ab-amox/batches'],
  ['POST', '/api/v1/inventory/items/item-ab-amox/adjustments'],
  ['POST', '/api/v1/inventory/suppliers'],
  ['PATCH', '/api/v1/inventory/suppliers/sup-ab-1'],
  ['DELETE', '/api/v1/inventory/suppliers/sup-ab-1'],
  ['GET', '/api/v1/provider/reports/summary'],
  ['GET', '/api/v1/provider/reports/commission-summary'],
  ['GET', '/api/v1/provider/reviews'],
]

describe('access to the clinic operations', () => {
  it.each(ENDPOINTS)('%s %s answers 401 without a valid token', async (method, url) => {
    for (const authorization of [undefined, 'Bearer not-a-token']) {
      const headers: Record<string, string> = { 'x-provider-id': 'prov-an-binh', ...(authorization ? { authorization } : {}) }
      const response = await server.app.inject({ method, url, headers, payload: {} })
      expect(response.statusCode).toBe(401)
      expect(response.json().message).toBeTruthy()
    }
  })

  it.each(ENDPOINTS)('%s %s answers 403 for a clinic the user does not belong to', async (method, url) => {
    const vet = await signIn(server.app, VET)
    const response = await server.app.inject({ method, url, headers: clinicHeaders(vet, MAI_SPA), payload: {} })
    expect(response.statusCode).toBe(403)
    expect(response.json().message).toBeTruthy()
  })
})

describe('reset', () => {
  it('brings services, stock, suppliers and reports back to the sample state', async () => {
    const headers = clinicHeaders(await signIn(server.app, OWNER))
    const read = async (url: string) => (await server.app.inject({ method: 'GET', url, headers })).json() as unknown
    const urls = ['/api/v1/provider/services', '/api/v1/inventory/items', '/api/v1/inventory/suppliers', '/api/v1/provider/reports/summary']
    const before = await Promise.all(urls.map(read))
    const writes: [Method, string, unknown][] = [
      ['POST', '/api/v1/provider/services/custom', { name: 'Cạo vôi răng', category: 'OTHER', price: 500_000, durationMinutes: 45 }],
      ['DELETE', '/api/v1/provider/services/ps-ab-checkup', undefined],
      ['POST', '/api/v1/inventory/items/item-ab-amox/adjustments', { quantity: 10, reason: 'WASTAGE' }],
      ['POST', '/api/v1/inventory/items/item-ab-gauze/batches', { quantityReceived: 3, costPricePerUnit: 5_000, newSupplierName: 'Nhà cung cấp mới' }],
      ['DELETE', '/api/v1/inventory/items/item-ab-rabies', undefined],
    ]
    for (const [method, url, payload] of writes) {
      const response = await server.app.inject({ method, url, headers, payload: payload as object })
      expect(response.statusCode, response.body).toBeLessThan(300)
    }
    expect(await Promise.all(urls.map(read))).not.toEqual(before)
    expect((await server.app.inject({ method: 'POST', url: '/__test__/reset' })).statusCode).toBe(200)
    const again = clinicHeaders(await signIn(server.app, OWNER))
    const after = await Promise.all(urls.map(async (url) => (await server.app.inject({ method: 'GET', url, headers: again })).json() as unknown))
    expect(after).toEqual(before)
  })
})
