import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest'
import type { DemoServer } from '../server.ts'
import { AN_BINH, clinicHeaders, MAI_SPA, OWNER, signIn, startDemo } from '../testing/demoSession.ts'

let server: DemoServer
let accessToken: string

beforeAll(async () => {
  server = await startDemo()
  accessToken = await signIn(server.app, OWNER)
})

afterAll(async () => {
  await server.app.close()
})

beforeEach(() => {
  server.store.reset()
  vi.restoreAllMocks()
})

type Json = Record<string, unknown>

async function request(method: 'GET' | 'POST', url: string, payload?: unknown, providerId = AN_BINH) {
  return server.app.inject({ method, url, headers: clinicHeaders(accessToken, providerId), ...(payload === undefined ? {} : { payload: payload as Json }) })
}

const conversations = async () => (await request('GET', '/api/v1/chat/conversations')).json() as Json[]

describe('chat', () => {
  it('lists messages oldest first with their cards, and opening them clears the unread count', async () => {
    const before = (await conversations()).find((entry) => entry.customerId === 'cust-ab-01')
    expect(before?.unreadCount).toBe(2)

    const response = await request('GET', '/api/v1/chat/conversations/cust-ab-01/messages')
    expect(response.statusCode).toBe(200)
    const messages = response.json() as Json[]
    const times = messages.map((message) => Date.parse(message.createdAt as string))
    expect(times).toEqual([...times].sort((a, b) => a - b))
    expect(messages.map((message) => message.messageType)).toEqual(expect.arrayContaining(['APPOINTMENT_CARD', 'REMINDER_CARD', 'TEXT']))
    expect(messages.every((message) => message.recalled === false && !('providerId' in message))).toBe(true)

    const after = (await conversations()).find((entry) => entry.customerId === 'cust-ab-01')
    expect(after?.unreadCount).toBe(0)
  })

  it('stores a sent message trimmed, answers it and publishes it on the clinic chat topic', async () => {
    const publish = vi.spyOn(server.broker, 'publish')
    const response = await request('POST', '/api/v1/chat/conversations/cust-ab-02/messages', { content: '  Dạ bạn đưa bé qua ngay nhé  ' })
    expect(response.statusCode).toBe(200)
    const sent = response.json() as Json
    expect(sent).toMatchObject({ customerId: 'cust-ab-02', senderType: 'PROVIDER', content: 'Dạ bạn đưa bé qua ngay nhé', recalled: false })
    expect(publish).toHaveBeenCalledWith('/topic/chat-provider.prov-an-binh', sent)
    expect((await conversations())[0]).toMatchObject({ customerId: 'cust-ab-02', lastSenderType: 'PROVIDER', lastMessage: sent.content })
  })

  it.each([
    ['a blank text', 'cust-ab-02', { content: '   ' }, AN_BINH, 400],
    ['no text at all', 'cust-ab-02', {}, AN_BINH, 400],
    ['another clinic’s customer', 'cust-ab-02', { content: 'Chào' }, MAI_SPA, 404],
    ['an unknown customer', 'cust-nobody', { content: 'Chào' }, AN_BINH, 404],
  ])('refuses %s with a message', async (_case, customerId, body, providerId, status) => {
    const response = await request('POST', `/api/v1/chat/conversations/${customerId}/messages`, body, providerId)
    expect(response.statusCode).toBe(status)
    expect(typeof (response.json() as Json).message).toBe('string')
  })

  it('fails the armed number of sends and then sends again', async () => {
    await server.app.inject({ method: 'POST', url: '/__test__/fail-next-chat-send', payload: { status: 503 } })
    const failed = await request('POST', '/api/v1/chat/conversations/cust-ab-02/messages', { content: 'Lần một' })
    expect(failed.statusCode).toBe(503)
    const stored = (await (await request('GET', '/api/v1/chat/conversations/cust-ab-02/messages')).json()) as Json[]
    expect(stored.some((message) => message.content === 'Lần một')).toBe(false)
    expect((await request('POST', '/api/v1/chat/conversations/cust-ab-02/messages', { content: 'Lần hai' })).statusCode).toBe(200)
  })

  it('takes an injected customer message as unread, publishes it and raises a chat notification', async () => {
    const publish = vi.spyOn(server.broker, 'publish')
    const countBefore = ((await request('GET', '/api/v1/notifications/unread-count')).json() as Json).count as number
    const injected = await server.app.inject({ method: 'POST', url: '/__test__/chat/customer-message', payload: { customerId: 'cust-ab-04', content: '<img src=x onerror=alert(1)>' } })
    expect(injected.statusCode).toBe(200)
    expect(publish).toHaveBeenCalledWith('/topic/chat-provider.prov-an-binh', expect.objectContaining({ senderType: 'CUSTOMER', content: '<img src=x onerror=alert(1)>' }))
    expect((await conversations())[0]).toMatchObject({ customerId: 'cust-ab-04', unreadCount: 1 })
    expect(((await request('GET', '/api/v1/notifications/unread-count')).json() as Json).count).toBe(countBefore + 1)
  })
})
