import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { appointmentIdOf } from '../seed/appointments.ts'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, OWNER, PINNED_NOW, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'
import type { AppointmentRecord } from './view.ts'

let server: DemoServer
let tokens: { owner: string; receptionist: string }

beforeEach(async () => {
  server = await startDemo()
  tokens = { owner: await signIn(server.app, OWNER), receptionist: await signIn(server.app, RECEPTIONIST) }
})

afterEach(async () => {
  await server.app.close()
})

/** Tomorrow (a Thursday) at 10:00 clinic time, inside the sample clinic's hours. */
const tomorrowAt = (hours: number, minutes = 0): string => {
  const now = new Date(PINNED_NOW)
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1, hours, minutes).toISOString()
}
const tomorrowTen = tomorrowAt(10)
const booking = {
  customerId: 'cust-ab-03',
  petId: 'pet-ab-03-1',
  serviceIds: ['ps-ab-checkup', 'ps-ab-vaccine-cat'],
  requestedAt: tomorrowTen,
  confirmedAt: tomorrowTen,
  providerNote: '',
}

describe('booking by staff', () => {
  it('creates a confirmed appointment priced from the clinic services', async () => {
    const response = await server.app.inject({ method: 'POST', url: '/api/v1/appointments', headers: clinicHeaders(tokens.receptionist), payload: booking })
    expect(response.statusCode, response.body).toBe(201)
    const created = response.json() as AppointmentRecord
    expect(created).toMatchObject({
      status: 'CONFIRMED',
      confirmedAt: tomorrowTen,
      customer: { id: 'cust-ab-03' },
      pet: { id: 'pet-ab-03-1', name: 'Miu' },
      services: [{ id: 'ps-ab-checkup', price: 200000 }, { id: 'ps-ab-vaccine-cat', price: 320000 }],
    })
    const detail = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${created.id}`, headers: clinicHeaders(tokens.owner) })
    expect(detail.statusCode).toBe(200)
  })

  it.each([
    ['no service', { serviceIds: [] }, 400],
    ['a service the clinic has switched off', { serviceIds: ['ps-ab-trim'] }, 409],
    ['a service of another clinic', { serviceIds: ['ps-mai-bath'] }, 400],
    ['a pet of another customer', { petId: 'pet-ab-02-1' }, 400],
    ['no time', { requestedAt: undefined }, 400],
  ])('refuses %s', async (_name, change, status) => {
    const payload = { ...booking, ...change }
    const response = await server.app.inject({ method: 'POST', url: '/api/v1/appointments', headers: clinicHeaders(tokens.receptionist), payload })
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toEqual(expect.any(String))
  })
})

describe('editing', () => {
  it.each([
    ['a receptionist changing the status of a paid appointment', 'receptionist', 'ab-t1', { status: 'CONFIRMED', reason: 'Sai' }, 403],
    ['the owner doing so without a reason', 'owner', 'ab-t1', { status: 'CONFIRMED' }, 400],
    ['the owner doing so with a reason', 'owner', 'ab-t1', { status: 'CONFIRMED', reason: 'Thu ngân bấm nhầm' }, 200],
    ['a receptionist changing only the note of a paid appointment', 'receptionist', 'ab-t1', { providerNote: 'Đã gọi hỏi thăm' }, 200],
    ['a new surcharge without a reason', 'receptionist', 'ab-t4', { priceAdjustmentAmount: 50000 }, 400],
    ['a new surcharge with a reason', 'receptionist', 'ab-t4', { priceAdjustmentAmount: 50000, reason: 'Chó trên 30 kg' }, 200],
    ['removing a discount', 'receptionist', 'ab-t8', { priceAdjustmentAmount: 0 }, 200],
    ['an unknown status', 'owner', 'ab-t4', { status: 'DONE' }, 400],
  ] as const)('%s answers %i', async (_name, who, key, payload, status) => {
    const id = appointmentIdOf(key)
    const headers = clinicHeaders(tokens[who])
    const before = (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json() as AppointmentRecord
    const response = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}`, headers, payload })
    expect(response.statusCode, response.body).toBe(status)
    const after = (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json() as AppointmentRecord
    if (status === 200) expect(after).toMatchObject(Object.fromEntries(Object.entries(payload).filter(([field]) => field !== 'reason')))
    else expect(after).toEqual(before)
  })
})
