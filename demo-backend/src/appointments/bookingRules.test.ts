import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { appointmentIdOf } from '../seed/appointments.ts'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, PINNED_NOW, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, RECEPTIONIST))
})

afterEach(async () => {
  await server.app.close()
})

/** A clinic-time instant `days` days from the pinned Wednesday. */
function dayAt(days: number, hours: number, minutes = 0): string {
  const now = new Date(PINNED_NOW)
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days, hours, minutes).toISOString()
}

const booking = (at: string, petId = 'pet-ab-03-1') => ({
  customerId: 'cust-ab-03',
  petId,
  serviceIds: ['ps-ab-checkup'],
  requestedAt: at,
  confirmedAt: at,
  providerNote: '',
})

const book = (payload: object) => server.app.inject({ method: 'POST', url: '/api/v1/appointments', headers, payload })

describe('start times a booking may take (weekdays 08:00–18:00, lunch 12:00–13:30, Sunday closed)', () => {
  it.each([
    ['yesterday', dayAt(-1, 10), 400, 'đã qua'],
    ['a closed Sunday', dayAt(4, 10), 400, 'Phòng khám đóng cửa vào Chủ Nhật'],
    ['the first minute of lunch', dayAt(1, 12), 400, 'nghỉ trưa từ 12:00 đến 13:30'],
    ['the last minute of lunch', dayAt(1, 13, 29), 400, 'nghỉ trưa'],
    ['one minute before opening', dayAt(1, 7, 59), 400, '(08:00 - 18:00)'],
    ['one minute after closing', dayAt(1, 18, 1), 400, '(08:00 - 18:00)'],
  ])('refuses %s', async (_name, at, status, words) => {
    const response = await book(booking(at))
    expect(response.statusCode, response.body).toBe(status)
    expect(response.json().message).toContain(words)
  })

  it.each([
    ['the opening minute', dayAt(1, 8)],
    ['the end of lunch', dayAt(1, 13, 30)],
    ['the closing minute', dayAt(1, 18)],
  ])('accepts %s', async (_name, at) => {
    const response = await book(booking(at))
    expect(response.statusCode, response.body).toBe(201)
  })
})

describe('slots already taken', () => {
  it('refuses a second booking of the same pet in an overlapping slot', async () => {
    expect((await book(booking(dayAt(1, 10)))).statusCode).toBe(201)
    const second = await book(booking(dayAt(1, 10, 15)))
    expect(second.statusCode).toBe(409)
    expect(second.json().message).toContain('trùng khung giờ')
    const another = await book(booking(dayAt(1, 11), 'pet-ab-03-1'))
    expect(another.statusCode, another.body).toBe(201)
  })

  it('refuses moving an appointment onto a slot its staff member already has', async () => {
    // Tomorrow 08:30 is the vet's; give the vet another appointment and move it there.
    const id = appointmentIdOf('ab-f2-1')
    const assign = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/assign-staff`, headers, payload: { staffUserId: 'user-vet' } })
    expect(assign.statusCode).toBe(200)
    const at = dayAt(1, 8, 30)
    const moved = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}`, headers, payload: { requestedAt: at, confirmedAt: at } })
    expect(moved.statusCode).toBe(409)
    expect(moved.json().message).toContain('Trần Quang Minh')
    const free = dayAt(1, 10, 30)
    const elsewhere = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}`, headers, payload: { requestedAt: free, confirmedAt: free } })
    expect(elsewhere.statusCode, elsewhere.body).toBe(200)
  })

  it('refuses moving an appointment into the past or outside the hours', async () => {
    const id = appointmentIdOf('ab-f2-1')
    for (const at of [dayAt(-1, 10), dayAt(1, 12, 30)]) {
      const response = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}`, headers, payload: { requestedAt: at, confirmedAt: at } })
      expect(response.statusCode).toBe(400)
      expect(response.json().message).toEqual(expect.any(String))
    }
  })
})
