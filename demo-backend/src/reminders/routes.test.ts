import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, MAI_SPA, OWNER, PINNED_NOW, signIn, startDemo } from '../testing/demoSession.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, OWNER))
})

afterEach(async () => {
  await server.app.close()
})

interface Reminder {
  id: string
  status: string
  title: string
  note: string | null
  dueDate: string
  channels: string[]
  sentNotificationAt: string | null
  ownerApproved: boolean
  pet: { name: string | null }
  sendLogs?: { channel: string; status: string; statusLabel: string; sourceLabel: string }[]
}
interface Suggestion {
  petId: string
  type: string
  typeLabel: string
  daysUntilDue: number
  overdue: boolean
  suggestedDueDate: string
}

async function call(method: 'GET' | 'POST' | 'PATCH', url: string, payload?: object, as = headers) {
  return server.app.inject({ method, url, headers: as, ...(payload === undefined ? {} : { payload }) })
}

const tomorrow = () => new Date(PINNED_NOW + 24 * 3600_000).toISOString()

async function create(payload: object = {}): Promise<Reminder> {
  const response = await call('POST', '/api/v1/reminders', {
    petId: 'pet-ab-09-1',
    type: 'DEWORM',
    title: 'Tẩy giun nhắc lại',
    dueDate: tomorrow(),
    channels: ['PUSH', 'SMS'],
    ...payload,
  })
  expect(response.statusCode, response.body).toBe(201)
  return response.json() as Reminder
}

describe('reminder list', () => {
  it.each([
    ['type=VACCINE', (r: Reminder[]) => r.length === 3],
    ['status=CANCELLED', (r: Reminder[]) => r.length === 1 && r[0]?.status === 'CANCELLED'],
    ['search=miu', (r: Reminder[]) => r.length === 1 && r[0]?.pet.name === 'Miu'],
  ])('filters by %s', async (query, check) => {
    const response = await call('GET', `/api/v1/reminders?page=0&size=50&${query}`)
    expect(response.statusCode, response.body).toBe(200)
    expect(check((response.json() as { items: Reminder[] }).items)).toBe(true)
  })

  it('pages and keeps the total', async () => {
    const page = (await call('GET', '/api/v1/reminders?page=1&size=4')).json() as { items: Reminder[]; totalElements: number }
    expect(page.items).toHaveLength(4)
    expect(page.totalElements).toBe(10)
  })

  it('keeps clinics apart', async () => {
    const page = (await call('GET', '/api/v1/reminders', undefined, { ...headers, 'x-provider-id': MAI_SPA })).json() as { totalElements: number }
    expect(page.totalElements).toBe(0)
  })
})

describe('sending by hand', () => {
  it('sends once, logs each channel, then refuses within the cool-down', async () => {
    const reminder = await create()
    const sent = await call('POST', `/api/v1/reminders/${reminder.id}/send`)
    expect(sent.statusCode, sent.body).toBe(200)
    expect((sent.json() as Reminder).sentNotificationAt).toBe(new Date(PINNED_NOW).toISOString())

    const again = await call('POST', `/api/v1/reminders/${reminder.id}/send`)
    expect(again.statusCode).toBe(409)
    expect(again.json()).toMatchObject({ message: 'Chờ thêm 24 giờ để gửi lại' })

    const detail = (await call('GET', `/api/v1/reminders/${reminder.id}`)).json() as Reminder
    expect(detail.sendLogs?.map((log) => [log.channel, log.status])).toEqual([
      ['PUSH', 'SENT'],
      ['SMS', 'SENT'],
    ])
    expect(detail.sendLogs?.[0]?.sourceLabel).toBe('Gửi thủ công bởi Nguyễn Thị Lan')
  })

  it.each([
    ['rem-ab-01', 'Chủ nuôi đã duyệt — không cần gửi lại'],
    ['rem-ab-08', 'Nhắc lịch đã hoàn thành — không cần gửi nữa'],
    ['rem-ab-09', 'Nhắc lịch đã huỷ — không thể gửi'],
  ])('refuses %s with 409', async (id, message) => {
    const response = await call('POST', `/api/v1/reminders/${id}/send`)
    expect(response.statusCode).toBe(409)
    expect(response.json()).toMatchObject({ message })
  })

  it('sends an overdue reminder last sent days ago', async () => {
    expect((await call('POST', '/api/v1/reminders/rem-ab-03/send')).statusCode).toBe(200)
  })
})

describe('creating, editing and cancelling', () => {
  it('always includes push and waits for the owner', async () => {
    const reminder = await create({ channels: ['ZALO'], note: '  ' })
    expect(reminder).toMatchObject({ channels: ['PUSH', 'ZALO'], ownerApproved: false, status: 'ACTIVE', note: null })
  })

  it.each([
    [{ petId: 'pet-unknown' }, 'Vui lòng chọn thú cưng'],
    [{ title: '   ' }, 'Vui lòng nhập nội dung nhắc'],
    [{ dueDate: new Date(PINNED_NOW - 2 * 24 * 3600_000).toISOString() }, 'Ngày đến hạn không được trước ngày hiện tại'],
    [{ channels: ['FAX'] }, 'channels'],
  ])('refuses %j', async (change, message) => {
    const response = await call('POST', '/api/v1/reminders', {
      petId: 'pet-ab-09-1', type: 'DEWORM', title: 'x', dueDate: tomorrow(), channels: ['PUSH'], ...change,
    })
    expect(response.statusCode).toBe(400)
    expect((response.json() as { message: string }).message).toContain(message)
  })

  it('edits title and date and keeps the note when the note is empty', async () => {
    const reminder = await create({ note: 'Gọi trước 1 ngày' })
    const response = await call('PATCH', `/api/v1/reminders/${reminder.id}`, { title: ' Mới ', dueDate: tomorrow(), note: '' })
    expect(response.json()).toMatchObject({ title: 'Mới', note: 'Gọi trước 1 ngày' })
  })

  it('cancels once', async () => {
    const reminder = await create()
    expect((await call('PATCH', `/api/v1/reminders/${reminder.id}/cancel`)).json()).toMatchObject({ status: 'CANCELLED' })
    expect((await call('PATCH', `/api/v1/reminders/${reminder.id}/cancel`)).statusCode).toBe(409)
  })
})

describe('suggestions', () => {
  it('come from visit history and disappear once a reminder covers them', async () => {
    const before = (await call('GET', '/api/v1/reminders/suggestions')).json() as Suggestion[]
    expect(before.length).toBeGreaterThan(0)
    for (const suggestion of before) {
      expect(suggestion.daysUntilDue).toBeGreaterThanOrEqual(-60)
      expect(suggestion.daysUntilDue).toBeLessThanOrEqual(30)
      expect(suggestion.overdue).toBe(suggestion.daysUntilDue < 0)
    }
    const deworm = before.find((suggestion) => suggestion.petId === 'pet-ab-09-1' && suggestion.type === 'DEWORM')
    expect(deworm).toMatchObject({ typeLabel: 'Tẩy giun', overdue: false })
    await create()
    const after = (await call('GET', '/api/v1/reminders/suggestions')).json() as Suggestion[]
    expect(after.some((suggestion) => suggestion.petId === 'pet-ab-09-1' && suggestion.type === 'DEWORM')).toBe(false)
  })
})
