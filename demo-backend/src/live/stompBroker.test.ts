import { Client, type IFrame, type IMessage } from '@stomp/stompjs'
import type { AddressInfo } from 'node:net'
import { afterEach, describe, expect, it } from 'vitest'
import { WebSocket } from 'ws'
import { appointmentIdOf } from '../seed/appointments.ts'
import type { DemoServer } from '../server.ts'
import { AN_BINH, clinicHeaders, MAI_SPA, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'
import { header, StompFrameParser, type StompFrame } from './stompFrame.ts'

const SUBPROTOCOLS = ['v12.stomp', 'v11.stomp', 'v10.stomp']
const APPOINTMENTS = `/topic/appointments-provider.${AN_BINH}`

let server: DemoServer | undefined
const clients: Client[] = []
const sockets: WebSocket[] = []

afterEach(async () => {
  await Promise.all(clients.splice(0).map((client) => client.deactivate()))
  for (const socket of sockets.splice(0)) socket.terminate()
  await server?.app.close()
  server = undefined
})

async function listen(heartBeat?: { send: number; receive: number }): Promise<{ server: DemoServer; url: string }> {
  server = await startDemo({ stompHeartBeat: heartBeat })
  await server.app.listen({ host: '127.0.0.1', port: 0 })
  const { port } = server.app.server.address() as AddressInfo
  return { server, url: `ws://127.0.0.1:${port}/ws` }
}

function stompClient(url: string, token: string | undefined): Client {
  const client = new Client({
    webSocketFactory: () => new WebSocket(url, SUBPROTOCOLS),
    connectHeaders: token === undefined ? {} : { Authorization: `Bearer ${token}` },
    heartbeatIncoming: 10_000,
    heartbeatOutgoing: 10_000,
    reconnectDelay: 0,
  })
  clients.push(client)
  return client
}

/** Resolves with the CONNECTED frame, or rejects with the ERROR frame's message. */
function connect(client: Client): Promise<IFrame> {
  return new Promise((resolve, reject) => {
    client.onConnect = resolve
    client.onStompError = (frame) => reject(new Error(frame.headers.message))
    client.activate()
  })
}

/** A bare WebSocket speaking STOMP by hand, for what a library client hides (heart-beats, raw headers). */
async function rawClient(url: string): Promise<{ send(text: string): void; next(): Promise<StompFrame>; heartBeats(): number; closed: Promise<void> }> {
  const socket = new WebSocket(url, SUBPROTOCOLS)
  sockets.push(socket)
  const parser = new StompFrameParser()
  const frames: StompFrame[] = []
  const waiting: ((frame: StompFrame) => void)[] = []
  let heartBeats = 0
  socket.on('message', (data: Buffer) => {
    if (data.toString() === '\n') heartBeats += 1
    for (const frame of parser.push(data)) {
      const waiter = waiting.shift()
      if (waiter) waiter(frame)
      else frames.push(frame)
    }
  })
  const closed = new Promise<void>((resolve) => socket.on('close', () => resolve()))
  await new Promise((resolve) => socket.on('open', resolve))
  return {
    send: (text) => socket.send(text),
    next: () => {
      const frame = frames.shift()
      return frame ? Promise.resolve(frame) : new Promise((resolve) => waiting.push(resolve))
    },
    heartBeats: () => heartBeats,
    closed,
  }
}

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms))

describe('STOMP endpoint /ws', () => {
  it('connects with a valid bearer token on the STOMP 1.2 subprotocol', async () => {
    const { server, url } = await listen()
    const client = stompClient(url, await signIn(server.app, RECEPTIONIST))
    const connected = await connect(client)
    expect(connected.headers.version).toBe('1.2')
    expect(connected.headers['heart-beat']).toBe('10000,10000')
    expect((client.webSocket as unknown as WebSocket).protocol).toBe('v12.stomp')
  })

  it.each([
    ['an unknown token', 'at.not-issued', 'hết hạn'],
    ['no token at all', undefined, 'Thiếu mã truy cập'],
  ])('refuses %s with an ERROR frame and closes', async (_name, token, message) => {
    const { url } = await listen()
    const client = stompClient(url, token)
    const closed = new Promise((resolve) => (client.onWebSocketClose = resolve))
    await expect(connect(client)).rejects.toThrow(message)
    await closed
    expect(server?.broker.connectionCount).toBe(0)
  })

  it('refuses a token that has expired', async () => {
    const { server, url } = await listen()
    const token = await signIn(server.app, RECEPTIONIST)
    await server.app.inject({ method: 'POST', url: '/__test__/expire-access-tokens' })
    await expect(connect(stompClient(url, token))).rejects.toThrow('hết hạn')
  })

  it('delivers a change of an appointment to the subscribers of its clinic', async () => {
    const { server, url } = await listen()
    const token = await signIn(server.app, RECEPTIONIST)
    const client = stompClient(url, token)
    await connect(client)
    const received: IMessage[] = []
    const receipt = new Promise((resolve) => client.watchForReceipt('sub-1', resolve))
    client.subscribe(APPOINTMENTS, (message) => received.push(message), { receipt: 'sub-1' })
    await receipt

    const id = appointmentIdOf('ab-t4')
    const answer = await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${id}/confirm`, headers: clinicHeaders(token) })
    expect(answer.statusCode).toBe(200)
    await expect.poll(() => received.length).toBe(1)
    expect(received[0]?.headers.destination).toBe(APPOINTMENTS)
    expect(JSON.parse(received[0]?.body ?? '')).toMatchObject({ appointmentId: id, status: 'CONFIRMED' })
  })

  it('stops delivering after UNSUBSCRIBE', async () => {
    const { server, url } = await listen()
    const token = await signIn(server.app, RECEPTIONIST)
    const client = stompClient(url, token)
    await connect(client)
    const received: IMessage[] = []
    const subscription = client.subscribe(APPOINTMENTS, (message) => received.push(message))
    const receipt = new Promise((resolve) => client.watchForReceipt('unsub-1', resolve))
    subscription.unsubscribe({ receipt: 'unsub-1' })
    await receipt
    await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${appointmentIdOf('ab-t3')}/no-show`, headers: clinicHeaders(token) })
    await sleep(100)
    expect(received).toEqual([])
  })

  it('refuses a subscription to the topic of a clinic the user does not belong to', async () => {
    const { server, url } = await listen()
    const client = stompClient(url, await signIn(server.app, RECEPTIONIST))
    await connect(client)
    const error = new Promise<IFrame>((resolve) => (client.onStompError = resolve))
    client.subscribe(`/topic/appointments-provider.${MAI_SPA}`, () => undefined)
    expect((await error).headers.message).toContain('không thuộc phòng khám')
  })

  it('answers receipts, escapes headers it sends and closes after DISCONNECT', async () => {
    const { server, url } = await listen()
    const token = await signIn(server.app, RECEPTIONIST)
    const raw = await rawClient(url)
    raw.send(`CONNECT\naccept-version:1.1,1.2\nhost:demo\nAuthorization:Bearer ${token}\n\n\0`)
    expect((await raw.next()).command).toBe('CONNECTED')
    raw.send(`SUBSCRIBE\nid:board\\c1\ndestination:${APPOINTMENTS}\nreceipt:r-1\n\n\0`)
    expect(await raw.next()).toMatchObject({ command: 'RECEIPT', headers: [['receipt-id', 'r-1']] })

    await server.app.inject({ method: 'PATCH', url: `/api/v1/appointments/${appointmentIdOf('ab-t3')}/cancel`, headers: clinicHeaders(token), payload: { reason: 'Bác sĩ bận' } })
    const message = await raw.next()
    expect(message.command).toBe('MESSAGE')
    expect(header(message, 'subscription')).toBe('board:1')
    expect(Number(header(message, 'content-length'))).toBe(message.body.length)

    raw.send('DISCONNECT\nreceipt:bye\n\n\0')
    expect(await raw.next()).toMatchObject({ command: 'RECEIPT', headers: [['receipt-id', 'bye']] })
    await raw.closed
  })

  it.each([
    ['a client that wants 100 ms gets heart-beats', '0,100', true],
    ['a client that wants none gets none', '0,0', false],
  ])('negotiates heart-beats: %s', async (_name, offered, expectBeats) => {
    const { server, url } = await listen({ send: 50, receive: 50 })
    const raw = await rawClient(url)
    raw.send(`CONNECT\naccept-version:1.2\nheart-beat:${offered}\nAuthorization:Bearer ${await signIn(server.app, RECEPTIONIST)}\n\n\0`)
    expect(header(await raw.next(), 'heart-beat')).toBe('50,50')
    await sleep(450)
    if (expectBeats) {
      // About one beat per agreed 100 ms: clearly more than none, clearly fewer than at the server's 50 ms.
      expect(raw.heartBeats()).toBeGreaterThanOrEqual(2)
      expect(raw.heartBeats()).toBeLessThanOrEqual(7)
    } else {
      expect(raw.heartBeats()).toBe(0)
    }
  })

  it('drops a client that promised heart-beats and fell silent', async () => {
    const { server, url } = await listen({ send: 0, receive: 50 })
    const raw = await rawClient(url)
    raw.send(`CONNECT\naccept-version:1.2\nheart-beat:100,0\nAuthorization:Bearer ${await signIn(server.app, RECEPTIONIST)}\n\n\0`)
    expect((await raw.next()).command).toBe('CONNECTED')
    await raw.closed
    expect(server.broker.connectionCount).toBe(0)
  })

  it.each([
    ['a frame before CONNECT', `SUBSCRIBE\nid:1\ndestination:${APPOINTMENTS}\n\n\0`, 'CONNECT frame expected'],
    ['a version it does not speak', 'CONNECT\naccept-version:2.0\n\n\0', 'Supported protocol versions'],
  ])('answers %s with ERROR', async (_name, wire, message) => {
    const { url } = await listen()
    const raw = await rawClient(url)
    raw.send(wire)
    const error = await raw.next()
    expect(error.command).toBe('ERROR')
    expect(header(error, 'message')).toContain(message)
    await raw.closed
  })

  it('refuses SEND: clients cannot publish on clinic topics', async () => {
    const { server, url } = await listen()
    const raw = await rawClient(url)
    raw.send(`CONNECT\naccept-version:1.2\nAuthorization:Bearer ${await signIn(server.app, RECEPTIONIST)}\n\n\0`)
    await raw.next()
    raw.send(`SEND\ndestination:${APPOINTMENTS}\n\n{}\0`)
    expect((await raw.next()).command).toBe('ERROR')
  })
})
