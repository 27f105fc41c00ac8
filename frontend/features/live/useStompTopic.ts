import { Client, Versions, type IFrame, type IMessage } from '@stomp/stompjs'
import { onScopeDispose, readonly, ref, type Ref } from 'vue'

/** Subscribes to changes of the access token (null: signed out); returns the unsubscribe function. */
export type TokenChanges = (listener: (accessToken: string | null) => void) => () => void

export interface StompTopicOptions {
  /** The broker's WebSocket address; null means no connection is made. */
  url: string | null
  /** The topic to follow, subscribed afresh on every (re)connection. */
  destination: string
  /**
   * The access token for the CONNECT frame, read before every connection attempt, so that a
   * reconnection after a token refresh presents the current token. Null sends no Authorization.
   */
  accessToken: () => string | null
  /**
   * Changes of the access token. When given, a new token closes the connection and opens a new
   * one that presents it; a sign-out (null) closes the connection until a token comes back.
   */
  tokenChanges?: TokenChanges
  /** Called for every message on the topic. */
  onMessage: (message: IMessage) => void
  /** Heart-beats both ways, in ms; @default 10000 */
  heartbeatMs?: number
  /** Wait before reconnecting after a lost connection, in ms; @default 5000 */
  reconnectDelayMs?: number
}

export interface StompTopic {
  /** True while a STOMP session is established and the topic subscribed. */
  connected: Readonly<Ref<boolean>>
  /** False when there is no address to connect to; nothing is attempted then. */
  isSupported: boolean
  /** Closes the connection and stops reconnecting (also done when the calling scope ends). */
  stop: () => Promise<void>
}

/** STOMP 1.2 (1.1 and 1.0 offered too), as WebSocket subprotocols and in the CONNECT frame. */
const STOMP_VERSIONS = new Versions([Versions.V1_2, Versions.V1_1, Versions.V1_0])

/**
 * Follows one STOMP topic over WebSocket for as long as the calling scope lives: one client, one
 * subscription per established session, reconnection after a lost connection or a token change,
 * and the client deactivated when the scope is disposed. STOMP error frames are logged and
 * otherwise ignored.
 */
export function useStompTopic(options: StompTopicOptions): StompTopic {
  const connected = ref(false)
  if (options.url === null) {
    return { connected: readonly(connected), isSupported: false, stop: async () => undefined }
  }

  const client = new Client({
    brokerURL: options.url,
    stompVersions: STOMP_VERSIONS,
    heartbeatIncoming: options.heartbeatMs ?? 10_000,
    heartbeatOutgoing: options.heartbeatMs ?? 10_000,
    reconnectDelay: options.reconnectDelayMs ?? 5_000,
    debug: () => undefined,
  })
  /** The token presented by the latest connection attempt. */
  let tokenInUse: string | null = null
  let stopped = false
  client.beforeConnect = () => {
    const token = options.accessToken()
    tokenInUse = token
    client.connectHeaders = token ? { Authorization: `Bearer ${token}` } : {}
  }
  client.onConnect = () => {
    // A new session starts without subscriptions; the previous one, if any, died with its socket.
    client.subscribe(options.destination, (message) => options.onMessage(message))
    connected.value = true
  }
  client.onStompError = (frame: IFrame) => {
    console.error('STOMP error:', frame.headers.message ?? '')
  }
  client.onWebSocketClose = () => {
    connected.value = false
  }
  client.activate()

  // Restarts run one after the other, so quick successive changes cannot interleave a close and an open.
  let restarts: Promise<void> = Promise.resolve()
  function restartWithCurrentToken(): void {
    restarts = restarts.then(async () => {
      if (stopped) return
      const token = options.accessToken()
      if (client.active && token !== null && token === tokenInUse) return
      connected.value = false
      await client.deactivate()
      if (stopped || token === null) return
      client.activate()
    })
  }
  const stopFollowingTokens = options.tokenChanges?.(() => restartWithCurrentToken())

  const stop = async (): Promise<void> => {
    stopped = true
    stopFollowingTokens?.()
    connected.value = false
    await client.deactivate()
  }
  onScopeDispose(() => void stop())

  return { connected: readonly(connected), isSupported: true, stop }
}
