import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { AN_BINH, clinicHeaders, MAI_SPA, OWNER, PINNED_NOW, signIn, startDemo } from '../testing/demoSession.ts'
import type { ServiceRecord } from './serviceRecord.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, OWNER))
})

afterEach(async () => {
  await server.app.close()
})

async function call(method: 'GET' | 'PUT' | 'POST' | 'PATCH' | 'DELETE', url: string, payload?: unknown, providerId = AN_BINH) {
  const owner = headers.authorization ?? ''
  return server.app.inject({ method, url, headers: { authorization: owner, 'x-provider-id': providerId }, payload: payload as object })
}

async function services(providerId = AN_BINH): Promise<ServiceRecord[]> {
  const response = await call('GET', '/api/v1/provider/services', undefined, providerId)
  expect(response.statusCode).toBe(200)
  return response.json() as ServiceRecord[]
}

async function byServiceId(serviceId: string): Promise<ServiceRecord | undefined> {
  return (await services()).find((service) => service.serviceId === serviceId)
}

const TERMS = { price: 150_000, priceType: 'FIXED', durationMinutes: 30, commissionRate: 0.15, isActive: true }

describe('activating a template service', () => {
  it('configures it with the clinic terms and offers it for booking', async () => {
    const template = await byServiceId('svc-transport')
    expect(template).toMatchObject({ configured: false })
    expect(template).not.toHaveProperty('providerServiceId')
    const response = await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-transport', ...TERMS, commissionRate: 0.125 })
    expect(response.statusCode, response.body).toBe(200)
    const activated = await byServiceId('svc-transport')
    expect(activated).toMatchObject({ configured: true, isActive: true, price: 150_000, durationMinutes: 30, commissionRate: 0.125, custom: false })
    const booking = await call('POST', '/api/v1/appointments', {
      customerId: 'cust-ab-01',
      petId: 'pet-ab-01-1',
      // Tomorrow at 10:00 clinic time, inside the clinic's working hours.
      requestedAt: new Date(new Date(PINNED_NOW).setHours(34, 0, 0, 0)).toISOString(),
      serviceIds: [activated?.providerServiceId],
    })
    expect(booking.statusCode, booking.body).toBe(201)
  })

  it('keeps the status of an existing configuration when the body names none', async () => {
    await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-trim', ...TERMS, isActive: undefined })
    expect(await byServiceId('svc-trim')).toMatchObject({ isActive: false, price: 150_000 })
  })

  it('re-prices an existing configuration without changing its id', async () => {
    const before = await byServiceId('svc-checkup')
    await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-checkup', ...TERMS, priceType: 'CONTACT', price: 0 })
    const after = await byServiceId('svc-checkup')
    expect(after).toMatchObject({ providerServiceId: before?.providerServiceId, priceType: 'CONTACT', price: 0 })
  })

  it('keeps other clinics apart: another clinic custom service cannot be configured', async () => {
    const response = await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-ab-spay-cat', ...TERMS }, MAI_SPA)
    expect(response.statusCode).toBe(404)
    expect((await services(MAI_SPA)).map((service) => service.serviceId)).not.toContain('svc-ab-spay-cat')
  })
})

describe('service terms validation', () => {
  it.each([
    ['no service', { serviceId: undefined }, 'Vui lòng chọn dịch vụ'],
    ['a price of 0 for a fixed price', { price: 0 }, 'Vui lòng nhập giá hợp lệ'],
    ['a negative price', { price: -5_000 }, 'Vui lòng nhập giá hợp lệ'],
    ['a price typed as letters', { price: 'abc' }, 'Vui lòng nhập giá hợp lệ'],
    ['a price given as numeric text', { price: '150000' }, 'Vui lòng nhập giá hợp lệ'],
    ['an absurd price', { price: 5e12 }, 'Vui lòng nhập giá hợp lệ'],
    ['a missing price for a "from" price', { priceType: 'FROM', price: undefined }, 'Vui lòng nhập giá hợp lệ'],
    ['a negative price even for "contact"', { priceType: 'CONTACT', price: -1 }, 'Vui lòng nhập giá hợp lệ'],
    ['an unknown price type', { priceType: 'FREE' }, 'priceType'],
    ['a missing duration', { durationMinutes: undefined }, 'Vui lòng nhập thời lượng hợp lệ'],
    ['a duration of 0', { durationMinutes: 0 }, 'Vui lòng nhập thời lượng hợp lệ'],
    ['a fractional duration', { durationMinutes: 12.5 }, 'Vui lòng nhập thời lượng hợp lệ'],
    ['a duration of a month', { durationMinutes: 43_200 }, 'Vui lòng nhập thời lượng hợp lệ'],
    ['a negative commission', { commissionRate: -0.01 }, 'Hoa hồng phải trong khoảng 0-100%'],
    ['a commission sent as a percentage', { commissionRate: 15 }, 'Hoa hồng phải trong khoảng 0-100%'],
    ['a status that is not a boolean', { isActive: 'yes' }, 'isActive'],
  ])('refuses %s with 400 and leaves the service unconfigured', async (_name, change, message) => {
    const response = await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-transport', ...TERMS, ...change })
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toContain(message)
    expect(await byServiceId('svc-transport')).toMatchObject({ configured: false })
  })

  it.each([
    ['"contact" without a price, stored as 0', { priceType: 'CONTACT', price: undefined }, { price: 0, priceType: 'CONTACT' }],
    ['no price type, taken as fixed', { priceType: undefined }, { priceType: 'FIXED' }],
    ['no commission, taken as none', { commissionRate: undefined }, { commissionRate: 0 }],
    ['commission 100 %', { commissionRate: 1 }, { commissionRate: 1 }],
    ['no status on a new configuration, taken as active', { isActive: undefined }, { isActive: true }],
  ])('accepts %s', async (_name, change, expected) => {
    const response = await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-transport', ...TERMS, ...change })
    expect(response.statusCode, response.body).toBe(200)
    expect(await byServiceId('svc-transport')).toMatchObject(expected)
  })
})

describe('custom services', () => {
  const CUSTOM = { name: '  Cắt tỉa lông tạo kiểu Hàn Quốc ', description: ' Tạo kiểu theo yêu cầu ', category: 'GROOMING', ...TERMS }

  it('creates, edits, switches off and removes a custom service', async () => {
    const created = await call('POST', '/api/v1/provider/services/custom', CUSTOM)
    expect(created.statusCode, created.body).toBe(201)
    const { serviceId, providerServiceId } = created.json() as ServiceRecord
    expect(await byServiceId(serviceId)).toMatchObject({
      name: 'Cắt tỉa lông tạo kiểu Hàn Quốc',
      description: 'Tạo kiểu theo yêu cầu',
      custom: true,
      configured: true,
      isActive: true,
    })
    expect((await services(MAI_SPA)).map((service) => service.serviceId)).not.toContain(serviceId)

    const edited = await call('PUT', `/api/v1/provider/services/custom/${serviceId}`, { ...CUSTOM, name: 'Tạo kiểu lông', description: '', priceType: 'FROM', price: 200_000 })
    expect(edited.statusCode, edited.body).toBe(200)
    expect(await byServiceId(serviceId)).toMatchObject({ name: 'Tạo kiểu lông', description: null, priceType: 'FROM', price: 200_000, providerServiceId })

    expect((await call('PATCH', `/api/v1/provider/services/${providerServiceId}/status`, { isActive: false })).statusCode).toBe(200)
    expect(await byServiceId(serviceId)).toMatchObject({ isActive: false, configured: true })

    expect((await call('DELETE', `/api/v1/provider/services/${providerServiceId}`)).statusCode).toBe(204)
    expect(await byServiceId(serviceId)).toBeUndefined()
  })

  it.each([
    ['a blank name', { name: '   ' }, 'Vui lòng nhập tên dịch vụ'],
    ['no category', { category: undefined }, 'category'],
    ['an unknown category', { category: 'SURGERY' }, 'category'],
    ['a negative price', { price: -1 }, 'Vui lòng nhập giá hợp lệ'],
  ])('refuses %s with 400', async (_name, change, message) => {
    const count = (await services()).length
    const response = await call('POST', '/api/v1/provider/services/custom', { ...CUSTOM, ...change })
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toContain(message)
    expect(await services()).toHaveLength(count)
  })

  it('refuses to rename a template service through the custom path', async () => {
    const response = await call('PUT', '/api/v1/provider/services/custom/svc-checkup', { ...CUSTOM, name: 'Khám' })
    expect(response.statusCode).toBe(400)
    expect(await byServiceId('svc-checkup')).toMatchObject({ name: 'Khám tổng quát' })
  })
})

describe('removing a template configuration', () => {
  it('returns the template to unconfigured, ready to be activated again', async () => {
    expect((await call('DELETE', '/api/v1/provider/services/ps-ab-trim')).statusCode).toBe(204)
    expect(await byServiceId('svc-trim')).toMatchObject({ configured: false, isActive: false, price: null, durationMinutes: null })
    expect((await call('PUT', '/api/v1/provider/services', { serviceId: 'svc-trim', ...TERMS })).statusCode).toBe(200)
    expect(await byServiceId('svc-trim')).toMatchObject({ configured: true, price: 150_000 })
  })

  it.each([
    ['a status change', 'PATCH', '/status', { isActive: true }],
    ['a removal', 'DELETE', '', undefined],
  ] as const)('answers %s of a configuration removed elsewhere with 404 and a message', async (_name, method, suffix, payload) => {
    await call('DELETE', '/api/v1/provider/services/ps-ab-trim')
    const response = await call(method, `/api/v1/provider/services/ps-ab-trim${suffix}`, payload)
    expect(response.statusCode).toBe(404)
    expect(response.json().message).toContain('tải lại')
  })

  it('refuses a status change without a boolean', async () => {
    const response = await call('PATCH', '/api/v1/provider/services/ps-ab-trim/status', { isActive: 'off' })
    expect(response.statusCode).toBe(400)
    expect(await byServiceId('svc-trim')).toMatchObject({ isActive: false })
  })

  it('does not reach another clinic configuration', async () => {
    const response = await call('DELETE', '/api/v1/provider/services/ps-mai-bath', undefined, AN_BINH)
    expect(response.statusCode).toBe(404)
    expect((await services(MAI_SPA)).find((service) => service.serviceId === 'svc-bath')).toMatchObject({ configured: true })
  })
})
