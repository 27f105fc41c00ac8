import { afterAll, beforeAll, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { AN_BINH, clinicHeaders, MAI_SPA, OWNER, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'

let server: DemoServer
let owner: string
let receptionist: string

beforeAll(async () => {
  server = await startDemo()
  owner = await signIn(server.app, OWNER)
  receptionist = await signIn(server.app, RECEPTIONIST)
})

afterAll(async () => {
  await server.app.close()
})

beforeEach(() => server.store.reset())

type Json = Record<string, unknown>

async function call(method: 'GET' | 'PATCH' | 'POST', url: string, token = owner, payload?: Json, providerId = AN_BINH) {
  return server.app.inject({ method, url, headers: clinicHeaders(token, providerId), ...(payload ? { payload } : {}) })
}

const unreadCount = async (token = owner) => ((await call('GET', '/api/v1/notifications/unread-count', token)).json() as Json).count

describe('notifications', () => {
  it('lists every kind newest first with read flags, and filters unread ones on request', async () => {
    const list = (await call('GET', '/api/v1/notifications?unreadOnly=false')).json() as Json[]
    expect(new Set(list.map((entry) => entry.type))).toEqual(new Set(['BOOKING', 'CHAT', 'MEDICAL_RECORD', 'REMINDER', 'AI_CHECK']))
    const times = list.map((entry) => Date.parse(entry.createdAt as string))
    expect(times).toEqual([...times].sort((a, b) => b - a))
    const unread = (await call('GET', '/api/v1/notifications?unreadOnly=true')).json() as Json[]
    expect(unread.length).toBe(await unreadCount())
    expect(unread.every((entry) => entry.read === false)).toBe(true)
    expect(list.some((entry) => entry.redirectLink === '/reports')).toBe(true)
  })

  it('marks one read for the reader only, and all read', async () => {
    const before = (await unreadCount()) as number
    expect(before).toBeGreaterThan(1)
    expect((await call('PATCH', '/api/v1/notifications/ntf-ab-01/read')).statusCode).toBe(200)
    expect(await unreadCount()).toBe(before - 1)
    expect(await unreadCount(receptionist)).toBe(before)

    expect((await call('PATCH', '/api/v1/notifications/read-all')).statusCode).toBe(200)
    expect(await unreadCount()).toBe(0)
    expect(await unreadCount(receptionist)).toBe(before)
  })

  it('keeps clinics apart and refuses unknown ids with a message', async () => {
    expect((await call('GET', '/api/v1/notifications', owner, undefined, MAI_SPA)).json()).toEqual([])
    const missing = await call('PATCH', '/api/v1/notifications/ntf-nope/read')
    expect(missing.statusCode).toBe(404)
    expect((missing.json() as Json).message).toEqual(expect.any(String))
  })
})

describe('device tokens', () => {
  const registered = async () => (await server.app.inject({ method: 'GET', url: '/__test__/device-tokens' })).json() as Json[]

  it('registers with WEB by default, moves a browser to whoever registers it last, and unregisters only one’s own', async () => {
    expect((await call('POST', '/api/v1/device-tokens', owner, { token: 'tok-1' })).statusCode).toBe(200)
    expect(await registered()).toEqual([{ token: 'tok-1', platform: 'WEB', userId: 'user-owner' }])

    await call('POST', '/api/v1/device-tokens/unregister', receptionist, { token: 'tok-1' })
    expect(await registered()).toHaveLength(1)

    await call('POST', '/api/v1/device-tokens', receptionist, { token: 'tok-1', platform: 'WEB' })
    expect(await registered()).toEqual([{ token: 'tok-1', platform: 'WEB', userId: 'user-reception' }])
    await call('POST', '/api/v1/device-tokens/unregister', receptionist, { token: 'tok-1' })
    expect(await registered()).toEqual([])
  })

  it.each([[{}], [{ token: '  ' }], [{ token: 42 }]])('refuses %j', async (body) => {
    const response = await call('POST', '/api/v1/device-tokens', owner, body)
    expect(response.statusCode).toBe(400)
  })

  it('needs a signed-in user', async () => {
    const response = await server.app.inject({ method: 'POST', url: '/api/v1/device-tokens', payload: { token: 'x' } })
    expect(response.statusCode).toBe(401)
  })
})
