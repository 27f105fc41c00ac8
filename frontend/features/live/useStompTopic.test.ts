import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick } from 'vue'
import { useStompTopic, type StompTopicOptions } from './useStompTopic'

/** A WebSocket stand-in the test plays the broker through. */
class FakeSocket {
  static readonly CONNECTING = 0
  static readonly OPEN = 1
  static readonly CLOSING = 2
  static readonly CLOSED = 3
  static instances: FakeSocket[] = []

  readyState = FakeSocket.CONNECTING
  binaryType = 'blob'
  protocol = ''
  sent: string[] = []
  onopen: ((event: unknown) => void) | null = null
  onmessage: ((event: { data: string }) => void) | null = null
  onclose: ((event: { code: number; reason: string; wasClean: boolean }) => void) | null = null
  onerror: ((event: unknown) => void) | null = null

  constructor(
    readonly url: string,
    readonly protocols?: string | string[],
  ) {
    FakeSocket.instances.push(this)
  }

  send(data: string): void {
    this.sent.push(data)
    const receipt = data.startsWith('DISCONNECT\n') ? header(data, 'receipt') : undefined
    if (receipt) queueMicrotask(() => this.onmessage?.({ data: `RECEIPT\nreceipt-id:${receipt}\n\n\0` }))
  }

  close(): void {
    if (this.readyState === FakeSocket.CLOSED) return
    this.readyState = FakeSocket.CLOSED
    this.onclose?.({ code: 1000, reason: '', wasClean: true })
  }

  /** The broker accepts the socket and answers the CONNECT frame. */
  accept(): void {
    this.readyState = FakeSocket.OPEN
    this.protocol = 'v12.stomp'
    this.onopen?.({})
    this.onmessage?.({ data: 'CONNECTED\nversion:1.2\nheart-beat:0,0\n\n\0' })
  }

  deliver(body: string, subscription: string): void {
    this.onmessage?.({
      data: `MESSAGE\ndestination:/topic/x\nmessage-id:m1\nsubscription:${subscription}\ncontent-length:${body.length}\n\n${body}\0`,
    })
  }

  drop(): void {
    this.readyState = FakeSocket.CLOSED
    this.onclose?.({ code: 1006, reason: '', wasClean: false })
  }

  frames(command: string): string[] {
    return this.sent.filter((frame) => frame.startsWith(`${command}\n`))
  }
}

function header(frame: string, name: string): string | undefined {
  const line = frame.split('\n').find((entry) => entry.startsWith(`${name}:`))
  return line?.slice(name.length + 1)
}

function start(overrides: Partial<StompTopicOptions> = {}) {
  const scope = effectScope()
  const onMessage = vi.fn()
  let token: string | null = 'token-1'
  const topic = scope.run(() =>
    useStompTopic({
      url: 'ws://broker.test/ws',
      destination: '/topic/appointments-provider.p1',
      accessToken: () => token,
      onMessage,
      ...overrides,
    }),
  )!
  return {
    scope,
    topic,
    onMessage,
    setToken: (next: string | null) => {
      token = next
    },
    socket: (index: number) => FakeSocket.instances[index]!,
  }
}

/** Lets the client's promise chains (activation, reconnection) run. */
async function settle(ms = 0): Promise<void> {
  await vi.advanceTimersByTimeAsync(ms)
  await nextTick()
}

describe('useStompTopic', () => {
  beforeEach(() => {
    FakeSocket.instances = []
    vi.useFakeTimers()
    vi.stubGlobal('WebSocket', FakeSocket)
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.unstubAllGlobals()
  })

  it('connects with the STOMP subprotocols, versions, heart-beats and bearer token, then subscribes', async () => {
    const { socket, topic, scope } = start()
    await settle()
    expect(socket(0).url).toBe('ws://broker.test/ws')
    expect(socket(0).protocols).toEqual(['v12.stomp', 'v11.stomp', 'v10.stomp'])
    socket(0).accept()
    await settle()

    const [connect] = socket(0).frames('CONNECT')
    expect(header(connect!, 'accept-version')).toBe('1.2,1.1,1.0')
    expect(header(connect!, 'heart-beat')).toBe('10000,10000')
    expect(header(connect!, 'Authorization')).toBe('Bearer token-1')
    const subscriptions = socket(0).frames('SUBSCRIBE')
    expect(subscriptions).toHaveLength(1)
    expect(header(subscriptions[0]!, 'destination')).toBe('/topic/appointments-provider.p1')
    expect(topic.connected.value).toBe(true)
    scope.stop()
  })

  it('hands every message to the caller', async () => {
    const { socket, onMessage, scope } = start()
    await settle()
    socket(0).accept()
    await settle()
    const id = header(socket(0).frames('SUBSCRIBE')[0]!, 'id')!
    socket(0).deliver('{"type":"APPOINTMENT_CHANGED"}', id)
    socket(0).deliver('anything', id)
    expect(onMessage).toHaveBeenCalledTimes(2)
    scope.stop()
  })

  it('reconnects after 5 s with the token current at that time, subscribing once per session', async () => {
    const { socket, setToken, topic, scope } = start()
    await settle()
    socket(0).accept()
    await settle()

    setToken('token-2')
    socket(0).drop()
    expect(topic.connected.value).toBe(false)
    await settle(4_900)
    expect(FakeSocket.instances).toHaveLength(1)
    await settle(200)
    expect(FakeSocket.instances).toHaveLength(2)
    socket(1).accept()
    await settle()

    expect(header(socket(1).frames('CONNECT')[0]!, 'Authorization')).toBe('Bearer token-2')
    expect(socket(1).frames('SUBSCRIBE')).toHaveLength(1)
    expect(socket(0).frames('SUBSCRIBE')).toHaveLength(1)
    expect(FakeSocket.instances.filter((s) => s.readyState === FakeSocket.OPEN)).toHaveLength(1)
    scope.stop()
  })

  describe('following token changes', () => {
    function startFollowing() {
      const listeners = new Set<(token: string | null) => void>()
      const started = start({
        tokenChanges: (listener) => {
          listeners.add(listener)
          return () => listeners.delete(listener)
        },
      })
      const change = (token: string | null) => {
        started.setToken(token)
        for (const listener of [...listeners]) listener(token)
      }
      return { ...started, listeners, change }
    }

    it('reconnects at once with the refreshed token, keeping one subscription', async () => {
      const { socket, change, topic, scope } = startFollowing()
      await settle()
      socket(0).accept()
      await settle()

      change('token-2')
      await settle()
      expect(socket(0).readyState).toBe(FakeSocket.CLOSED)
      expect(socket(0).frames('DISCONNECT')).toHaveLength(1)
      expect(FakeSocket.instances).toHaveLength(2)
      socket(1).accept()
      await settle()

      expect(header(socket(1).frames('CONNECT')[0]!, 'Authorization')).toBe('Bearer token-2')
      expect(socket(1).frames('SUBSCRIBE')).toHaveLength(1)
      expect(FakeSocket.instances.filter((s) => s.readyState === FakeSocket.OPEN)).toHaveLength(1)
      expect(topic.connected.value).toBe(true)
      scope.stop()
    })

    it('opens one new connection for changes that come in quick succession', async () => {
      const { socket, change, scope } = startFollowing()
      await settle()
      socket(0).accept()
      await settle()

      change('token-2')
      change('token-3')
      await settle()
      const open = FakeSocket.instances.filter((s) => s.readyState !== FakeSocket.CLOSED)
      expect(open).toHaveLength(1)
      open[0]!.accept()
      await settle()
      expect(header(open[0]!.frames('CONNECT')[0]!, 'Authorization')).toBe('Bearer token-3')
      expect(open[0]!.frames('SUBSCRIBE')).toHaveLength(1)
      scope.stop()
    })

    it('closes on sign-out and connects again when a token comes back', async () => {
      const { socket, change, scope } = startFollowing()
      await settle()
      socket(0).accept()
      await settle()

      change(null)
      await settle(20_000)
      expect(socket(0).readyState).toBe(FakeSocket.CLOSED)
      expect(FakeSocket.instances).toHaveLength(1)

      change('token-4')
      await settle()
      expect(FakeSocket.instances).toHaveLength(2)
      socket(1).accept()
      await settle()
      expect(header(socket(1).frames('CONNECT')[0]!, 'Authorization')).toBe('Bearer token-4')
      scope.stop()
    })

    it('stops following the tokens when the scope ends', async () => {
      const { listeners, scope } = startFollowing()
      await settle()
      expect(listeners.size).toBe(1)
      scope.stop()
      expect(listeners.size).toBe(0)
    })
  })

  it('sends no Authorization header without a token', async () => {
    const { socket, scope } = start({ accessToken: () => null })
    await settle()
    socket(0).accept()
    await settle()
    expect(header(socket(0).frames('CONNECT')[0]!, 'Authorization')).toBeUndefined()
    scope.stop()
  })

  it('logs a STOMP error frame and carries on', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const { socket, scope } = start()
    await settle()
    socket(0).accept()
    await settle()
    socket(0).onmessage?.({ data: 'ERROR\nmessage:Access denied\n\n\0' })
    expect(error).toHaveBeenCalledWith('STOMP error:', 'Access denied')
    scope.stop()
    error.mockRestore()
  })

  it('closes the socket and stops reconnecting when the scope ends', async () => {
    const { socket, scope } = start()
    await settle()
    socket(0).accept()
    await settle()
    scope.stop()
    await settle(20_000)
    expect(socket(0).readyState).toBe(FakeSocket.CLOSED)
    expect(FakeSocket.instances).toHaveLength(1)
  })

  it('makes no connection without an address', () => {
    const { topic, scope } = start({ url: null })
    expect(topic.isSupported).toBe(false)
    expect(FakeSocket.instances).toHaveLength(0)
    scope.stop()
  })
})
