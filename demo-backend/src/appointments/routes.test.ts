import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { appointmentIdOf } from '../seed/appointments.ts'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, MAI_SPA, OWNER, PINNED_NOW, RECEPTIONIST, signIn, startDemo, VET } from '../testing/demoSession.ts'
import type { AppointmentRecord } from './view.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, RECEPTIONIST))
})

afterEach(async () => {
  await server.app.close()
})

interface Page {
  items: AppointmentRecord[]
  totalElements: number
}

async function list(query: Record<string, string | number>): Promise<Page> {
  const response = await server.app.inject({ method: 'GET', url: '/api/v1/appointments', headers, query: stringify(query) })
  expect(response.statusCode, response.body).toBe(200)
  return response.json() as Page
}

function stringify(query: Record<string, string | number>): Record<string, string> {
  return Object.fromEntries(Object.entries(query).map(([key, value]) => [key, String(value)]))
}

/** Local midnight `days` days from the pinned day, and the last millisecond of that day. */
function dayStart(days: number): string {
  const now = new Date(PINNED_NOW)
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days).toISOString()
}
function dayEnd(days: number): string {
  return new Date(Date.parse(dayStart(days + 1)) - 1).toISOString()
}

const effective = (appointment: AppointmentRecord) => appointment.confirmedAt ?? appointment.requestedAt

describe('appointment list', () => {
  it.each([
    ['today, by effective time (a request made yesterday for today counts today)', { dateFrom: dayStart(0), dateTo: dayEnd(0) }, 10],
    ['the last seven days', { dateFrom: dayStart(-6), dateTo: dayEnd(0) }, 27],
    ['pending requests of one customer', { status: 'PENDING', customerId: 'cust-ab-05' }, 2],
    ['one pet', { petId: 'pet-ab-01-2' }, 2],
    ['one medical record', { medicalRecordId: 'rec-ab-002' }, 1],
    ['a customer name typed without diacritics', { search: 'ngoc anh' }, 5],
    ['a phone number typed without spaces', { search: '0912445667' }, 5],
    ['an empty status (bare key) as no filter', { status: '', dateFrom: dayStart(0), dateTo: dayEnd(0) }, 10],
  ])('filters %s', async (_name, query, expected) => {
    const page = await list({ size: 100, ...query })
    expect(page.totalElements).toBe(expected)
    expect(page.items).toHaveLength(expected)
  })

  it('keeps a request made yesterday for today in today and in yesterday by requestedAt', async () => {
    const today = await list({ dateFrom: dayStart(0), dateTo: dayEnd(0), size: 50 })
    const moved = today.items.find((item) => item.id === appointmentIdOf('ab-t5'))
    expect(moved?.requestedAt.slice(0, 10)).not.toBe(moved?.confirmedAt?.slice(0, 10))
  })

  it('pages from 0 with a stable order, latest first, and no gaps or repeats', async () => {
    const all = await list({ size: 500 })
    const seen: string[] = []
    for (let page = 0; page * 7 < all.totalElements; page += 1) {
      const chunk = await list({ page, size: 7 })
      expect(chunk.totalElements).toBe(all.totalElements)
      seen.push(...chunk.items.map((item) => item.id))
    }
    expect(seen).toEqual(all.items.map((item) => item.id))
    const starts = all.items.map((item) => Date.parse(effective(item)))
    expect(starts).toEqual([...starts].sort((a, b) => b - a))
    const beyond = await list({ page: 100, size: 7 })
    expect(beyond).toMatchObject({ items: [], totalElements: all.totalElements })
  })

  it('lists only the current clinic', async () => {
    const owner = await signIn(server.app, OWNER)
    const response = await server.app.inject({ method: 'GET', url: '/api/v1/appointments?size=100', headers: clinicHeaders(owner, MAI_SPA) })
    const ids = (response.json() as Page).items.map((item) => item.id)
    expect(ids).toHaveLength(5)
    expect(ids).not.toContain(appointmentIdOf('ab-t1'))
  })

  it.each([
    ['an unknown status', 'status=BOOKED', 'BOOKED'],
    ['a negative page', 'page=-1', 'page'],
    ['a page size of 0', 'size=0', 'size'],
    ['a page size above 500', 'size=501', 'size'],
    ['a date that is not ISO 8601', 'dateFrom=h%C3%B4m%20qua', 'dateFrom'],
  ])('refuses %s with 400 and a message', async (_name, query, fragment) => {
    const response = await server.app.inject({ method: 'GET', url: `/api/v1/appointments?${query}`, headers })
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toContain(fragment)
  })

  it('carries every field of the record', async () => {
    const response = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${appointmentIdOf('ab-t2')}`, headers })
    expect(response.json()).toMatchObject({
      status: 'CONFIRMED',
      aiRiskLevel: 'RED',
      customer: { id: 'cust-ab-02', fullName: 'Trần Thị Ngọc Ánh', noShowCount: 0 },
      pet: { id: 'pet-ab-02-1', name: 'Bơ', species: 'DOG' },
      services: [
        { id: 'ps-ab-checkup', name: 'Khám tổng quát', price: 200000, category: 'CHECKUP' },
        { id: 'ps-ab-blood-test', name: 'Xét nghiệm máu tổng quát', price: 450000, category: 'LAB_TEST' },
      ],
      assignedStaffId: 'user-vet',
      commitmentAccepted: true,
      attachments: [{ fileType: 'image' }, { fileType: 'pdf' }, { fileType: 'image' }],
    })
  })
})

describe('attachments', () => {
  it('links the sample files to this backend, which serves them', async () => {
    const detail = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${appointmentIdOf('ab-t2')}`, headers })
    const urls = (detail.json() as AppointmentRecord).attachments.map((attachment) => attachment.fileUrl)
    expect(urls).toEqual([
      'http://127.0.0.1:8787/files/attachments/bo-1.svg',
      'http://127.0.0.1:8787/files/attachments/bo-xet-nghiem-cu.pdf',
      'http://127.0.0.1:8787/files/attachments/bo-2.svg',
    ])
    for (const [url, type] of [[urls[0], 'image/svg+xml'], [urls[1], 'application/pdf']]) {
      const file = await server.app.inject({ method: 'GET', url: new URL(url ?? '').pathname })
      expect(file.statusCode).toBe(200)
      expect(file.headers['content-type']).toContain(type)
    }
    expect((await server.app.inject({ method: 'GET', url: '/files/attachments/..%2Fseed.svg' })).statusCode).toBe(404)
  })
})

describe('access', () => {
  it.each([
    ['no token', {}, 401],
    ['an unknown token', { authorization: 'Bearer at.forged' }, 401],
    ['no clinic header', 'token-only', 400],
    ['a clinic the user does not belong to', 'mai-spa', 403],
  ] as const)('answers %s with %i and a message', async (_name, variant, status) => {
    const token = await signIn(server.app, VET)
    const sent =
      variant === 'token-only'
        ? { authorization: `Bearer ${token}` }
        : variant === 'mai-spa'
          ? clinicHeaders(token, MAI_SPA)
          : variant
    const response = await server.app.inject({ method: 'GET', url: '/api/v1/appointments', headers: sent })
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toEqual(expect.any(String))
  })

  it('answers 401 once the access token has expired', async () => {
    await server.app.inject({ method: 'POST', url: '/__test__/expire-access-tokens' })
    const response = await server.app.inject({ method: 'GET', url: '/api/v1/appointments', headers })
    expect(response.statusCode).toBe(401)
  })

  it('hides an appointment of another clinic as not found', async () => {
    const owner = await signIn(server.app, OWNER)
    const response = await server.app.inject({
      method: 'PATCH',
      url: `/api/v1/appointments/${appointmentIdOf('ab-t4')}/confirm`,
      headers: clinicHeaders(owner, MAI_SPA),
    })
    expect(response.statusCode).toBe(404)
  })
})

const BY_STATUS = {
  PENDING: 'ab-t4',
  CONFIRMED: 'ab-t3',
  COMPLETED: 'ab-t1',
  CANCELLED: 'ab-t9',
  DECLINED: 'ab-p1-4',
  NO_SHOW: 'ab-p1-3',
} as const

const LEGAL: Record<string, Partial<Record<keyof typeof BY_STATUS, string>>> = {
  confirm: { PENDING: 'CONFIRMED' },
  decline: { PENDING: 'DECLINED' },
  cancel: { PENDING: 'CANCELLED', CONFIRMED: 'CANCELLED' },
  complete: { CONFIRMED: 'COMPLETED' },
  'no-show': { CONFIRMED: 'NO_SHOW' },
}

const TRANSITIONS = Object.entries(LEGAL).flatMap(([action, legal]) =>
  (Object.keys(BY_STATUS) as (keyof typeof BY_STATUS)[]).map((from) => [action, from, legal[from] ?? null] as const),
)

describe('status actions', () => {
  it.each(TRANSITIONS)('%s from %s leads to %s (null: refused with 409)', async (action, from, to) => {
    const id = appointmentIdOf(BY_STATUS[from])
    const response = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/${action}`, headers, payload: {} })
    const after = (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json() as AppointmentRecord
    if (to === null) {
      expect(response.statusCode).toBe(409)
      expect(response.json().message).toMatch(/^Không thể .+ lịch hẹn đang ở trạng thái/)
      expect(after.status).toBe(from)
    } else {
      expect(response.statusCode, response.body).toBe(200)
      expect(after.status).toBe(to)
    }
  })

  it.each([
    ['no body at all', {}],
    ['an empty body labelled JSON', { 'content-type': 'application/json' }],
  ])('accepts a bodiless action with %s', async (_name, extra) => {
    const url = `/api/v1/appointments/${appointmentIdOf('ab-t3')}/no-show`
    const response = await server.app.inject({ method: 'PATCH', url, headers: { ...headers, ...extra } })
    expect(response.statusCode, response.body).toBe(200)
  })

  it('answers a malformed JSON body with 400 and a message', async () => {
    const url = `/api/v1/appointments/${appointmentIdOf('ab-t3')}/cancel`
    const response = await server.app.inject({ method: 'PATCH', url, headers: { ...headers, 'content-type': 'application/json' }, payload: '{"reason":' })
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toEqual(expect.any(String))
  })

  it('confirms at the time sent back by the screen', async () => {
    const id = appointmentIdOf('ab-t4')
    const detail = (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json() as AppointmentRecord
    expect(detail.confirmedAt).toBeNull()
    await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/confirm`, headers, payload: { confirmedAt: detail.requestedAt } })
    const after = (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json() as AppointmentRecord
    expect(after.confirmedAt).toBe(detail.requestedAt)
  })

  it('counts a no-show in the customer record of every appointment of that customer', async () => {
    const before = (await list({ customerId: 'cust-ab-03', size: 20 })).items
    expect(before.every((item) => item.customer?.noShowCount === 0)).toBe(true)
    await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${appointmentIdOf('ab-t3')}/no-show`, headers })
    const after = (await list({ customerId: 'cust-ab-03', size: 20 })).items
    expect(after.every((item) => item.customer?.noShowCount === 1)).toBe(true)
  })

  it.each([
    ['a staff member of the clinic', 'user-vet', 200, 'user-vet'],
    ['null to unassign', null, 200, null],
    ['someone outside the clinic', 'user-no-clinic', 400, 'user-owner'],
  ])('assigns %s', async (_name, staffUserId, status, assigned) => {
    const id = appointmentIdOf('ab-t3')
    const response = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/assign-staff`, headers, payload: { staffUserId } })
    expect(response.statusCode).toBe(status)
    const after = (await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers })).json() as AppointmentRecord
    expect(after.assignedStaffId).toBe(assigned)
    if (status === 200) expect((response.json() as AppointmentRecord).assignedStaffId).toBe(assigned)
  })

  it('lists the clinic staff by user id', async () => {
    const response = await server.app.inject({ method: 'GET', url: '/api/v1/provider/staff', headers })
    expect((response.json() as { userId: string; staffRole: string }[]).map((member) => [member.userId, member.staffRole])).toEqual([
      ['user-owner', 'OWNER'],
      ['user-vet', 'VET'],
      ['user-reception', 'RECEPTIONIST'],
    ])
  })
})

describe('receipt', () => {
  it('bills the services and the adjustment and totals the amount due', async () => {
    const id = appointmentIdOf('ab-p2-3')
    const response = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}/receipt`, headers })
    expect(response.json()).toMatchObject({
      clinicName: 'Phòng khám thú y An Bình',
      appointmentId: id,
      customerName: 'Hoàng Gia Bảo',
      petName: 'Na',
      items: [
        { name: 'Tắm sấy vệ sinh', price: 250000 },
        { name: 'Phụ thu: Phụ thu lông rối nhiều', price: 50000 },
      ],
      total: 300000,
    })
  })

  it('adds up prices sent as numeric texts as numbers', async () => {
    const response = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${appointmentIdOf('ab-p3-1')}/receipt`, headers })
    expect(response.json()).toMatchObject({ items: [{ price: 200000 }, { price: 450000 }], total: 650000 })
  })

  it('is refused for an appointment that is not completed', async () => {
    const response = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${appointmentIdOf('ab-t3')}/receipt`, headers })
    expect(response.statusCode).toBe(409)
    expect(response.json().message).toContain('hoàn thành')
  })
})

describe('reset', () => {
  it('restores appointments and stock', async () => {
    const id = appointmentIdOf('ab-t3')
    await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/complete`, headers, payload: { items: [{ inventoryItemId: 'item-ab-amox', quantity: 3 }] } })
    await server.app.inject({ method: 'POST', url: '/__test__/reset' })
    const fresh = clinicHeaders(await signIn(server.app, RECEPTIONIST))
    const detail = await server.app.inject({ method: 'GET', url: `/api/v1/appointments/${id}`, headers: fresh })
    expect(detail.json().status).toBe('CONFIRMED')
    const usages = await server.app.inject({ method: 'GET', url: `/api/v1/inventory/usages?appointmentId=${id}`, headers: fresh })
    expect(usages.json()).toEqual([])
  })
})

