import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, MAI_SPA, PINNED_NOW, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'
import { CLAIM_TOKEN_TTL_MS } from './claimTokens.ts'

let server: DemoServer
let headers: Record<string, string>
let clock: number

beforeEach(async () => {
  clock = PINNED_NOW
  server = await startDemo({ now: () => clock })
  headers = clinicHeaders(await signIn(server.app, RECEPTIONIST))
})

afterEach(async () => {
  await server.app.close()
})

const validCustomer = { fullName: 'Nguyễn Văn An', phone: '0901 234 567', email: 'an.nguyen@gmail.com' }
const validPet = {
  name: 'Mít',
  species: 'DOG',
  gender: 'FEMALE',
  dob: '2023-05-01T17:00:00.000Z',
  weightKg: 4.5,
  sterilized: false,
}

async function send(method: 'POST' | 'PATCH' | 'GET', url: string, payload?: object, extraHeaders = headers) {
  return server.app.inject({ method, url, headers: extraHeaders, ...(payload === undefined ? {} : { payload }) })
}

async function register(customer: object = validCustomer): Promise<{ id: string; status: string }> {
  const response = await send('POST', '/api/v1/provider/customers', customer)
  expect(response.statusCode, response.body).toBe(201)
  return response.json() as { id: string; status: string }
}

describe('walk-in registration', () => {
  it('creates an unclaimed customer that the list, the detail and the unclaimed filter show', async () => {
    const created = await register({ fullName: '  Trần Thị Bé 🐶  ', phone: '+84 903-123-456', email: ' be.tran@gmail.com ' })
    expect(created).toMatchObject({ fullName: 'Trần Thị Bé 🐶', phone: '+84 903-123-456', email: 'be.tran@gmail.com', status: 'UNCLAIMED', petsCount: 0 })
    const found = await send('GET', '/api/v1/provider/customers?search=tran thi be&unclaimedOnly=true')
    expect((found.json() as { items: { id: string }[] }).items.map((item) => item.id)).toEqual([created.id])
    const other = await send('GET', `/api/v1/provider/customers/${created.id}`, undefined, clinicHeaders(await signIn(server.app), MAI_SPA))
    expect(other.statusCode).toBe(404)
  })

  it.each([
    ['no name', { fullName: '   ' }, 'Vui lòng nhập họ tên khách hàng'],
    ['no phone', { phone: '' }, 'Vui lòng nhập số điện thoại'],
    ['a phone too short', { phone: '0903' }, 'Số điện thoại không hợp lệ'],
    ['a phone written with dots', { phone: '0903.123.456' }, 'Số điện thoại không hợp lệ'],
    ['no e-mail', { email: undefined }, 'Vui lòng nhập email'],
    ['two dots in a row', { email: 'an..nguyen@gmail.com' }, 'Email không hợp lệ'],
    ['a leading dot', { email: '.an@gmail.com' }, 'Email không hợp lệ'],
    ['a one-letter top-level label', { email: 'an@gmail.c' }, 'Email không hợp lệ'],
    ['a name that is not text', { fullName: 42 }, 'fullName'],
  ])('refuses %s with 400 and the message', async (_name, change, message) => {
    const response = await send('POST', '/api/v1/provider/customers', { ...validCustomer, ...change })
    expect(response.statusCode).toBe(400)
    expect((response.json() as { message: string }).message).toContain(message)
  })

  it('names every problem at once', async () => {
    const response = await send('POST', '/api/v1/provider/customers', { fullName: '', phone: '12', email: 'x' })
    expect((response.json() as { message: string }).message).toBe(
      'Vui lòng nhập họ tên khách hàng; Số điện thoại không hợp lệ; Email không hợp lệ',
    )
  })

  it('refuses an e-mail another customer of the clinic already has, in any letter case', async () => {
    const response = await send('POST', '/api/v1/provider/customers', { ...validCustomer, email: 'Khoa.Pham@gmail.com' })
    expect(response.statusCode).toBe(409)
    expect((response.json() as { message: string }).message).toContain('Khoa.Pham@gmail.com')
  })
})

describe('adding pets', () => {
  it('adds a pet to an unclaimed customer with the fields as sent', async () => {
    const { id } = await register()
    const response = await send('POST', `/api/v1/provider/customers/${id}/pets`, { ...validPet, breed: 'Poodle', allergies: 'Bụi, Sữa' })
    expect(response.statusCode, response.body).toBe(201)
    expect(response.json()).toMatchObject({ ...validPet, breed: 'Poodle', allergies: 'Bụi, Sữa', healthStatus: 'STABLE' })
    const detail = (await send('GET', `/api/v1/provider/customers/${id}`)).json() as { petsCount: number; pets: { name: string; history: [] }[] }
    expect(detail.petsCount).toBe(1)
    expect(detail.pets[0]).toMatchObject({ name: 'Mít', history: [] })
  })

  it.each([
    ['no name', { name: ' ' }, 'Vui lòng nhập tên thú cưng'],
    ['no species', { species: undefined }, 'Vui lòng chọn loài'],
    ['an unknown gender', { gender: 'BOTH' }, 'Vui lòng chọn giới tính'],
    ['no birth date', { dob: undefined }, 'Vui lòng chọn ngày sinh'],
    ['a birth date that is no date', { dob: 'hôm qua' }, 'Ngày sinh không hợp lệ'],
    ['a birth date next month', { dob: new Date(PINNED_NOW + 30 * 86_400_000).toISOString() }, 'Ngày sinh không được ở tương lai'],
    ['a weight of 0', { weightKg: 0 }, 'Vui lòng nhập cân nặng hợp lệ'],
    ['a negative weight', { weightKg: -2 }, 'Vui lòng nhập cân nặng hợp lệ'],
    ['a weight sent as text', { weightKg: '4.5' }, 'Vui lòng nhập cân nặng hợp lệ'],
    ['a neutering flag that is not a boolean', { sterilized: 'yes' }, 'sterilized'],
  ])('refuses %s with 400 and the message', async (_name, change, message) => {
    const { id } = await register()
    const response = await send('POST', `/api/v1/provider/customers/${id}/pets`, { ...validPet, ...change })
    expect(response.statusCode).toBe(400)
    expect((response.json() as { message: string }).message).toContain(message)
  })

  it('accepts a free-text species and a birth date at the client\'s local midnight today', async () => {
    const { id } = await register()
    const localMidnight = new Date(PINNED_NOW + 20 * 3600_000).toISOString()
    const response = await send('POST', `/api/v1/provider/customers/${id}/pets`, { ...validPet, species: 'Hamster', dob: localMidnight })
    expect(response.statusCode).toBe(201)
  })

  it('leaves the pets of customers with an app account to the owner', async () => {
    const response = await send('POST', '/api/v1/provider/customers/cust-ab-01/pets', validPet)
    expect(response.statusCode).toBe(409)
  })
})

describe('internal note', () => {
  it.each([
    ['a note as typed', 'Khách <b>VIP</b> 🌟\nGọi trước 30 phút', 'Khách <b>VIP</b> 🌟\nGọi trước 30 phút'],
    ['an empty note', '', null],
  ])('saves %s and answers the customer', async (_name, note, saved) => {
    const response = await send('PATCH', '/api/v1/provider/customers/cust-ab-02', { note })
    expect(response.statusCode).toBe(200)
    expect((response.json() as { note: unknown }).note).toBe(saved)
  })

  it('refuses a body without a note', async () => {
    expect((await send('PATCH', '/api/v1/provider/customers/cust-ab-02', { other: 1 })).statusCode).toBe(400)
  })
})

describe('claim codes', () => {
  async function issue(customerId: string) {
    const response = await send('POST', `/api/v1/provider/customers/${customerId}/claim-token`)
    expect(response.statusCode, response.body).toBe(201)
    return response.json() as { token: string; expiresAt: string }
  }
  const claim = (token: string) => server.app.inject({ method: 'POST', url: '/__test__/claim-customer', payload: { token } })

  it('issues a code that expires ten minutes later', async () => {
    const { token, expiresAt } = await issue('cust-ab-05')
    expect(token.length).toBeGreaterThanOrEqual(32)
    expect(Date.parse(expiresAt) - PINNED_NOW).toBe(CLAIM_TOKEN_TTL_MS)
  })

  it.each([
    ['one second before expiry', 200, CLAIM_TOKEN_TTL_MS - 1000],
    ['at the moment of expiry', 410, CLAIM_TOKEN_TTL_MS],
    ['an hour later', 410, 3600_000],
  ])('a code scanned %s answers %i', async (_name, status, after) => {
    const { token } = await issue('cust-ab-05')
    clock = PINNED_NOW + after
    expect((await claim(token)).statusCode).toBe(status)
  })

  it('retires the earlier code when a new one is issued, and a code works once', async () => {
    const first = await issue('cust-ab-09')
    const second = await issue('cust-ab-09')
    expect(second.token).not.toBe(first.token)
    expect((await claim(first.token)).statusCode).toBe(410)
    expect((await claim(second.token)).statusCode).toBe(200)
    expect((await claim(second.token)).statusCode).toBe(409)
    const detail = (await send('GET', '/api/v1/provider/customers/cust-ab-09')).json() as { status: string }
    expect(detail.status).not.toBe('UNCLAIMED')
    expect((await send('POST', '/api/v1/provider/customers/cust-ab-09/claim-token')).statusCode).toBe(409)
  })

  it('needs a customer of the current clinic', async () => {
    expect((await send('POST', '/api/v1/provider/customers/cust-mai-03/claim-token')).statusCode).toBe(404)
  })
})

describe('service history', () => {
  it('pages the pet\'s appointments at the clinic, latest first', async () => {
    const all = (await send('GET', '/api/v1/provider/pets/pet-ab-01-1/service-history?size=100')).json() as {
      items: { id: string; date: string; type: string; status: string }[]
      totalElements: number
    }
    // Every appointment of the pet at this clinic, whatever its status.
    const booked = (await send('GET', '/api/v1/appointments?petId=pet-ab-01-1&size=500')).json() as { totalElements: number }
    expect(all.totalElements).toBe(booked.totalElements)
    expect(all.totalElements).toBeGreaterThan(2)
    const dates = all.items.map((item) => Date.parse(item.date))
    expect(dates).toEqual([...dates].sort((a, b) => b - a))
    expect(all.items.map((item) => item.type)).toContain('Tiêm phòng dại')
    const second = (await send('GET', '/api/v1/provider/pets/pet-ab-01-1/service-history?page=1&size=2')).json() as { items: { id: string }[] }
    expect(second.items.map((item) => item.id)).toEqual(all.items.slice(2, 4).map((item) => item.id))
  })

  it('does not show another clinic\'s pet', async () => {
    expect((await send('GET', '/api/v1/provider/pets/pet-mai-01-1/service-history')).statusCode).toBe(404)
  })
})
