import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, OWNER, signIn, startDemo } from '../testing/demoSession.ts'
import { multipartBody, ONE_PIXEL_PNG } from '../testing/multipart.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, OWNER))
})

afterEach(async () => {
  await server.app.close()
})

const call = (method: 'GET' | 'PATCH' | 'PUT', url: string, payload?: unknown) => server.app.inject({ method, url, headers, payload: payload as object })

const OPEN_DAY = { isClosed: false, openTime: '08:00', closeTime: '17:00', lunchStart: '12:00', lunchEnd: '13:00' }
const week = (change: (day: number) => object = () => ({})) =>
  [1, 2, 3, 4, 5, 6, 7].map((dayOfWeek) => ({ dayOfWeek, ...OPEN_DAY, ...change(dayOfWeek) }))

describe('clinic profile', () => {
  it('saves the contact data and the coordinates', async () => {
    const response = await call('PATCH', '/api/v1/provider', { name: 'An Bình Vet', phone: '+84 901-234-567', email: 'a@b.vn', latitude: 20.8449, longitude: null })
    expect(response.statusCode, response.body).toBe(200)
    expect(response.json()).toMatchObject({ name: 'An Bình Vet', phone: '+84 901-234-567', latitude: 20.8449, longitude: null })
    expect((await call('GET', '/api/v1/provider')).json()).toMatchObject({ name: 'An Bình Vet' })
  })

  it.each([
    ['an empty name', { name: '  ' }, 'Vui lòng nhập tên phòng khám'],
    ['a short phone', { phone: '0901' }, 'Số điện thoại không đúng định dạng'],
    ['a phone with a letter', { phone: '090123456a' }, 'Số điện thoại không đúng định dạng'],
    ['an e-mail without domain', { email: 'lan@' }, 'Email không đúng định dạng'],
    ['a latitude beyond the pole', { latitude: 91 }, 'Vĩ độ'],
    ['a longitude given as text', { longitude: '106.7' }, 'Kinh độ'],
  ])('refuses %s with 400', async (_name, payload, words) => {
    const before = (await call('GET', '/api/v1/provider')).json()
    const response = await call('PATCH', '/api/v1/provider', payload)
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toContain(words)
    expect((await call('GET', '/api/v1/provider')).json()).toEqual(before)
  })
})

describe('working hours', () => {
  it('replaces the week and its overall bounds', async () => {
    const response = await call('PUT', '/api/v1/provider/working-hours', week((day) => (day === 7 ? { isClosed: true } : day === 6 ? { closeTime: '19:00' } : {})))
    expect(response.statusCode, response.body).toBe(200)
    const profile = response.json()
    expect(profile.workingHoursSchedule).toHaveLength(7)
    expect(profile.workingHoursSchedule[6]).toMatchObject({ dayOfWeek: 7, isClosed: true, lunchStart: null })
    expect(profile).toMatchObject({ workingHoursStart: '08:00', workingHoursEnd: '19:00' })
  })

  it.each([
    ['six days', week().slice(0, 6)],
    ['a closing before the opening', week((day) => (day === 2 ? { closeTime: '07:00' } : {}))],
    ['a lunch outside the hours', week((day) => (day === 3 ? { lunchStart: '07:00' } : {}))],
    ['a lunch without its end', week((day) => (day === 4 ? { lunchEnd: null } : {}))],
    ['a day twice', week((day) => (day === 7 ? { dayOfWeek: 1 } : {}))],
    ['an unreadable time', week((day) => (day === 5 ? { openTime: '8h' } : {}))],
  ])('refuses %s', async (_name, payload) => {
    const response = await call('PUT', '/api/v1/provider/working-hours', payload)
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toEqual(expect.any(String))
  })
})

describe('pictures', () => {
  const upload = (url: string, contentType: string, bytes: Buffer) => {
    const { payload, headers: form } = multipartBody([{ name: 'file', filename: 'x', contentType, bytes }])
    return server.app.inject({ method: 'POST', url, headers: { ...headers, ...form }, payload })
  }

  it.each(['/api/v1/provider/logo', '/api/v1/auth/avatar'])('%s stores a picture and serves it back', async (url) => {
    const response = await upload(url, 'image/png', ONE_PIXEL_PNG)
    expect(response.statusCode, response.body).toBe(200)
    const link = (response.json() as { logoUrl?: string; avatarUrl?: string }).logoUrl ?? response.json().avatarUrl
    const served = await server.app.inject({ method: 'GET', url: new URL(link as string).pathname })
    expect(served.statusCode).toBe(200)
    expect(served.headers['content-type']).toBe('image/png')
  })

  it.each(['/api/v1/provider/logo', '/api/v1/auth/avatar'])('%s refuses a file that is not a picture', async (url) => {
    const response = await upload(url, 'image/png', Buffer.from('%PDF-1.4 not a picture'))
    expect(response.statusCode).toBe(400)
    expect(response.json().message).toContain('không phải ảnh')
  })
})

describe('own profile', () => {
  it('saves the trimmed name and refuses an empty one', async () => {
    const saved = await server.app.inject({ method: 'PATCH', url: '/api/v1/auth/profile', headers, payload: { fullName: '  Lan Nguyễn  ' } })
    expect(saved.statusCode).toBe(200)
    expect(saved.json()).toMatchObject({ fullName: 'Lan Nguyễn', email: OWNER })
    const empty = await server.app.inject({ method: 'PATCH', url: '/api/v1/auth/profile', headers, payload: { fullName: '   ' } })
    expect(empty.statusCode).toBe(400)
    expect(empty.json().message).toBe('Vui lòng nhập họ và tên.')
  })
})
