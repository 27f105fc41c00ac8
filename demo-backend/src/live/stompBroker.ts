import type { IncomingMessage, Server } from 'node:http'
import type { Duplex } from 'node:stream'
import { WebSocket, WebSocketServer, type RawData } from 'ws'
import {
  encodeFrame,
  header,
  HEARTBEAT,
  StompFrameParser,
  StompProtocolError,
  type StompFrame,
  type StompVersion,
} from './stompFrame.ts'
import { providerOfTopic, type TopicPublisher } from './topics.ts'

/** WebSocket subprotocols of STOMP, most preferred first. */
export const STOMP_SUBPROTOCOLS = ['v12.stomp', 'v11.stomp', 'v10.stomp'] as const
const VERSIONS: readonly StompVersion[] = ['1.2', '1.1', '1.0']

export interface StompBrokerOptions {
  /** The user an access token belongs to, or undefined when it is unknown or expired. */
  authenticate(accessToken: string): string | undefined
  /** Whether the user may follow the live topics of a clinic. */
  mayFollow(userId: string, providerId: string): boolean
  /** What the server offers: send heart-beats every `send` ms, expects them every `receive` ms (0: none). */
  heartBeat?: { send: number; receive: number }
  /** A connection that has not sent CONNECT within this time is closed. */
  connectTimeoutMs?: number
  path?: string
}

interface Session {
  socket: WebSocket
  parser: StompFrameParser
  version: StompVersion
  userId?: string
  subscriptions: Map<string, string>
  lastReceived: number
  lastSent: number
  timers: NodeJS.Timeout[]
  closing: boolean
}

/** A frame refused with an ERROR frame; the connection is closed afterwards. */
class Refusal extends Error {
  constructor(
    message: string,
    readonly extraHeaders: [string, string][] = [],
  ) {
    super(message)
  }
}

/**
 * A small STOMP broker on a WebSocket endpoint: clients connect with a bearer
 * token, subscribe to the topics of their clinics and receive what the backend
 * publishes there. Clients cannot publish themselves.
 */
export class StompBroker implements TopicPublisher {
  private readonly server = new WebSocketServer({ noServer: true, handleProtocols: chooseSubprotocol })
  private readonly sessions = new Set<Session>()
  private readonly heartBeat: { send: number; receive: number }
  private readonly path: string
  private messageCounter = 0

  constructor(private readonly options: StompBrokerOptions) {
    this.heartBeat = options.heartBeat ?? { send: 10_000, receive: 10_000 }
    this.path = options.path ?? '/ws'
    this.server.on('connection', (socket) => this.open(socket))
  }

  /** Answers WebSocket upgrades of `path` on the HTTP server; other upgrade requests are refused. */
  attach(httpServer: Server): void {
    httpServer.on('upgrade', (request: IncomingMessage, socket: Duplex, head: Buffer) => {
      const pathname = new URL(request.url ?? '/', 'http://localhost').pathname
      if (pathname !== this.path) {
        socket.end('HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n')
        return
      }
      this.server.handleUpgrade(request, socket, head, (websocket) => this.server.emit('connection', websocket, request))
    })
  }

  get connectionCount(): number {
    return this.sessions.size
  }

  publish(destination: string, body: unknown): void {
    const text = JSON.stringify(body)
    for (const session of this.sessions) {
      if (session.userId === undefined || session.closing) continue
      for (const [id, subscribed] of session.subscriptions) {
        if (subscribed !== destination) continue
        this.messageCounter += 1
        this.send(
          session,
          'MESSAGE',
          [
            ['subscription', id],
            ['message-id', `msg-${this.messageCounter}`],
            ['destination', destination],
            ['content-type', 'application/json;charset=UTF-8'],
          ],
          text,
        )
      }
    }
  }

  close(): void {
    for (const session of this.sessions) this.end(session, true)
    this.server.close()
  }

  private open(socket: WebSocket): void {
    const now = Date.now()
    const session: Session = {
      socket,
      parser: new StompFrameParser(),
      version: '1.2',
      subscriptions: new Map(),
      lastReceived: now,
      lastSent: now,
      timers: [],
      closing: false,
    }
    this.sessions.add(session)
    const connectTimeout = setTimeout(() => {
      if (session.userId === undefined) this.refuse(session, 'CONNECT frame expected', 'No CONNECT frame arrived in time.')
    }, this.options.connectTimeoutMs ?? 30_000)
    session.timers.push(connectTimeout)
    socket.on('message', (data) => this.receive(session, data))
    socket.on('close', () => this.end(session, false))
    socket.on('error', () => this.end(session, true))
  }

  private receive(session: Session, data: RawData): void {
    if (session.closing) return
    session.lastReceived = Date.now()
    const chunk = Buffer.isBuffer(data) ? data : Array.isArray(data) ? Buffer.concat(data) : Buffer.from(data)
    let frames: StompFrame[]
    try {
      frames = session.parser.push(chunk)
    } catch (error) {
      const detail = error instanceof StompProtocolError ? error.message : String(error)
      this.refuse(session, 'Malformed frame', detail)
      return
    }
    for (const frame of frames) {
      if (session.closing) return
      try {
        this.handle(session, frame)
      } catch (error) {
        // A fault of the broker itself ends this connection, never the server.
        if (error instanceof Refusal) this.refuse(session, error.message, '', header(frame, 'receipt'), error.extraHeaders)
        else this.refuse(session, 'Server error', error instanceof Error ? error.message : String(error))
        return
      }
    }
  }

  private handle(session: Session, frame: StompFrame): void {
    const connected = session.userId !== undefined
    if (frame.command === 'CONNECT' || frame.command === 'STOMP') {
      if (connected) throw new Refusal('Already connected')
      this.connect(session, frame)
      return
    }
    if (!connected) throw new Refusal('CONNECT frame expected')
    switch (frame.command) {
      case 'SUBSCRIBE':
        this.subscribe(session, frame)
        break
      case 'UNSUBSCRIBE': {
        const id = header(frame, 'id') ?? (session.version === '1.0' ? header(frame, 'destination') : undefined)
        if (id === undefined) throw new Refusal('UNSUBSCRIBE needs an id header')
        session.subscriptions.delete(id)
        break
      }
      case 'ACK':
      case 'NACK':
        // Subscriptions acknowledge automatically; acknowledgements change nothing.
        break
      case 'DISCONNECT':
        this.acknowledge(session, frame)
        this.end(session, true)
        return
      case 'SEND':
        throw new Refusal('Clients cannot publish on this server')
      default:
        throw new Refusal(`Unsupported frame ${frame.command}`)
    }
    this.acknowledge(session, frame)
  }

  private connect(session: Session, frame: StompFrame): void {
    const offered = (header(frame, 'accept-version') ?? '1.0').split(',').map((version) => version.trim())
    const version = VERSIONS.find((candidate) => offered.includes(candidate))
    if (version === undefined) {
      throw new Refusal('Supported protocol versions are 1.0, 1.1 and 1.2', [['version', VERSIONS.join(',')]])
    }
    session.version = version
    session.parser.version = version

    const authorization = header(frame, 'Authorization') ?? header(frame, 'authorization') ?? ''
    const match = /^Bearer\s+(\S+)$/i.exec(authorization)
    if (match === null) throw new Refusal('Thiếu mã truy cập (Authorization: Bearer).')
    const userId = this.options.authenticate(match[1] ?? '')
    if (userId === undefined) throw new Refusal('Phiên đăng nhập đã hết hạn, vui lòng đăng nhập lại.')

    const [clientSends, clientWants] = parseHeartBeat(header(frame, 'heart-beat'))
    const outgoing = clientWants === 0 || this.heartBeat.send === 0 ? 0 : Math.max(clientWants, this.heartBeat.send)
    const incoming = clientSends === 0 || this.heartBeat.receive === 0 ? 0 : Math.max(clientSends, this.heartBeat.receive)
    session.userId = userId
    this.send(session, 'CONNECTED', [
      ['version', version],
      ['heart-beat', `${this.heartBeat.send},${this.heartBeat.receive}`],
      ['server', 'clinora-demo/1.0'],
    ])
    if (outgoing > 0) {
      // Check four times per interval and beat once three quarters of it passed in silence,
      // so the client never waits longer than the agreed interval.
      session.timers.push(
        setInterval(() => {
          if (Date.now() - session.lastSent >= (outgoing * 3) / 4) this.write(session, HEARTBEAT)
        }, outgoing / 4),
      )
    }
    if (incoming > 0) {
      // Allow twice the agreed interval before a silent client counts as gone.
      session.timers.push(
        setInterval(() => {
          if (Date.now() - session.lastReceived > incoming * 2) this.end(session, true)
        }, incoming),
      )
    }
  }

  private subscribe(session: Session, frame: StompFrame): void {
    const destination = header(frame, 'destination')
    if (destination === undefined || destination === '') throw new Refusal('SUBSCRIBE needs a destination header')
    const id = header(frame, 'id') ?? (session.version === '1.0' ? destination : undefined)
    if (id === undefined) throw new Refusal('SUBSCRIBE needs an id header')
    if (session.subscriptions.has(id)) throw new Refusal(`Subscription id ${id} is already in use`)
    const providerId = providerOfTopic(destination)
    if (providerId === undefined) throw new Refusal(`Unknown destination ${destination}`)
    if (!this.options.mayFollow(session.userId ?? '', providerId)) {
      throw new Refusal('Bạn không thuộc phòng khám của kênh này.')
    }
    session.subscriptions.set(id, destination)
  }

  private acknowledge(session: Session, frame: StompFrame): void {
    const receipt = header(frame, 'receipt')
    if (receipt !== undefined) this.send(session, 'RECEIPT', [['receipt-id', receipt]])
  }

  /** Sends an ERROR frame and closes the connection, as STOMP requires after an error. */
  private refuse(
    session: Session,
    message: string,
    detail: string,
    receipt?: string,
    extraHeaders: [string, string][] = [],
  ): void {
    if (session.closing) return
    const headers: [string, string][] = [['message', message], ...extraHeaders]
    if (receipt !== undefined) headers.push(['receipt-id', receipt])
    headers.push(['content-type', 'text/plain;charset=UTF-8'])
    this.send(session, 'ERROR', headers, detail || message)
    this.end(session, true)
  }

  private send(session: Session, command: string, headers: [string, string][], body = ''): void {
    this.write(session, encodeFrame(command, headers, body, session.version))
  }

  private write(session: Session, bytes: Buffer): void {
    if (session.closing || session.socket.readyState !== WebSocket.OPEN) return
    session.lastSent = Date.now()
    // Frames are text (UTF-8), which every STOMP client over WebSocket reads.
    session.socket.send(bytes.toString('utf8'))
  }

  private end(session: Session, closeSocket: boolean): void {
    if (!this.sessions.has(session)) return
    session.closing = true
    this.sessions.delete(session)
    for (const timer of session.timers) clearInterval(timer)
    session.subscriptions.clear()
    if (closeSocket && session.socket.readyState === WebSocket.OPEN) session.socket.close(1000)
  }
}

function chooseSubprotocol(offered: Set<string>): string | false {
  return STOMP_SUBPROTOCOLS.find((protocol) => offered.has(protocol)) ?? false
}

function parseHeartBeat(value: string | undefined): [number, number] {
  if (value === undefined) return [0, 0]
  const match = /^\s*(\d+)\s*,\s*(\d+)\s*$/.exec(value)
  if (match === null) throw new Refusal(`Invalid heart-beat header "${value}"`)
  return [Number(match[1]), Number(match[2])]
}
