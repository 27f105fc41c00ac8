import cors from '@fastify/cors'
import Fastify, { type FastifyError, type FastifyInstance } from 'fastify'
import { authRoutes, type IdTokenVerifier } from './auth/routes.ts'
import { TokenService } from './auth/tokens.ts'
import type { DemoConfig } from './config.ts'
import { HttpError } from './http-errors.ts'
import { googleStandIns } from './google/standIns.ts'
import { demoGoogleAccounts, demoIdTokenMinter, demoIdTokenVerifier, standInConfig } from './google/wiring.ts'
import { gsiStandIn } from './gsi/routes.ts'
import { providerRoutes } from './provider/routes.ts'
import { appointmentRoutes } from './appointments/routes.ts'
import { catalogueRoutes } from './catalogue/routes.ts'
import { chatRoutes, chatTestRoutes } from './chat/routes.ts'
import { notificationRoutes, notificationTestRoutes } from './notifications/routes.ts'
import { customerRoutes, customerTestRoutes } from './customers/routes.ts'
import { inventoryTestRoutes } from './inventory/testRoutes.ts'
import { inventoryRoutes } from './inventory/routes.ts'
import { StompBroker, type StompBrokerOptions } from './live/stompBroker.ts'
import { recordRoutes, recordTestRoutes } from './records/routes.ts'
import { reminderRoutes } from './reminders/routes.ts'
import { careGuideRoutes } from './careGuides/routes.ts'
import { reportRoutes, reportTestRoutes } from './reports/routes.ts'
import { reviewRoutes } from './reviews/routes.ts'
import { staffRoutes } from './staff/routes.ts'
import { fileRoutes } from './files/routes.ts'
import { profilePictureRoutes } from './profiles/pictures.ts'
import { acceptEmptyJsonBodies } from './http/jsonBodies.ts'
import { DemoStore } from './store.ts'

export interface DemoServer {
  app: FastifyInstance
  store: DemoStore
  tokens: TokenService
  /** The live channel at "/ws"; it serves once the app listens. */
  broker: StompBroker
}

export interface DemoServerOptions {
  /** Checks Google ID tokens presented to the sign-in endpoints; by default the stand-ins' own tokens. */
  verifyIdToken?: IdTokenVerifier
  /** The backend's clock; tests pin it to make seeded times predictable. */
  now?: () => number
  /** Heart-beats the live channel offers (ms); 10 s both ways by default. */
  stompHeartBeat?: StompBrokerOptions['heartBeat']
}

const refuseAllIdTokens: IdTokenVerifier = async () => {
  throw new Error('Google sign-in is not configured on this demo backend (DEMO_GOOGLE_SIGNING_KEY)')
}

/** Error bodies always carry a human-readable `message`, as the real backend does. */
function installErrorBodies(app: FastifyInstance): void {
  app.setNotFoundHandler((request, reply) => {
    void reply.code(404).send({ status: 404, error: 'Not Found', message: `No route for ${request.method} ${request.url}` })
  })
  app.setErrorHandler((error: FastifyError, _request, reply) => {
    const status = typeof error.statusCode === 'number' && error.statusCode >= 400 ? error.statusCode : 500
    void reply.code(status).send({ status, error: error.name, message: error.message })
  })
}

export async function buildServer(config: DemoConfig, options: DemoServerOptions = {}): Promise<DemoServer> {
  const app = Fastify({ logger: false })
  const store = new DemoStore(options.now)
  const tokens = new TokenService(config)
  const broker = new StompBroker({
    authenticate: (accessToken) => {
      const userId = tokens.userForAccessToken(accessToken)
      return store.data.users.some((user) => user.id === userId) ? userId : undefined
    },
    mayFollow: (userId, providerId) =>
      store.data.memberships.some((membership) => membership.userId === userId && membership.providerId === providerId),
    heartBeat: options.stompHeartBeat,
  })
  broker.attach(app.server)
  app.addHook('onClose', async () => broker.close())

  await app.register(cors, {
    origin: (origin, callback) => {
      // Requests without an Origin (curl, server-to-server) are not subject to CORS.
      callback(null, origin === undefined || config.corsOrigins.includes(origin))
    },
    methods: ['GET', 'POST', 'PUT', 'PATCH', 'DELETE', 'OPTIONS'],
    allowedHeaders: ['Authorization', 'Content-Type', 'Accept', 'X-Provider-Id'],
  })
  installErrorBodies(app)
  acceptEmptyJsonBodies(app)

  app.get('/health', async () => ({ status: 'ok' }))

  const google = config.google
  if (google !== undefined) {
    const accounts = demoGoogleAccounts(store.data)
    await app.register(googleStandIns, { config: standInConfig(google, accounts) })
    await app.register(gsiStandIn, { accounts, webClientIds: [google.webClientId], mintIdToken: demoIdTokenMinter(google) })
  }
  const verifyIdToken = options.verifyIdToken ?? (google ? demoIdTokenVerifier(google) : refuseAllIdTokens)
  await app.register(authRoutes, { store, tokens, verifyIdToken, publicBaseUrl: config.publicBaseUrl })
  await app.register(providerRoutes, { store, tokens, publicBaseUrl: config.publicBaseUrl })
  await app.register(profilePictureRoutes, { store })
  await app.register(appointmentRoutes, { store, tokens, publisher: broker, publicBaseUrl: config.publicBaseUrl })
  await app.register(fileRoutes)
  await app.register(customerRoutes, { store, tokens })
  await app.register(recordRoutes, { store, tokens, publicBaseUrl: config.publicBaseUrl })
  await app.register(catalogueRoutes, { store, tokens })
  await app.register(staffRoutes, { store, tokens })
  await app.register(inventoryRoutes, { store, tokens })
  await app.register(reminderRoutes, { store, tokens })
  await app.register(chatRoutes, { store, tokens, publisher: broker })
  await app.register(notificationRoutes, { store, tokens })
  await app.register(reportRoutes, { store, tokens })
  await app.register(reviewRoutes, { store, tokens })
  await app.register(careGuideRoutes, { store, tokens, publicBaseUrl: config.publicBaseUrl })

  if (config.enableTestRoutes) {
    // Answers to these paths wait this many milliseconds (tests of calls still pending on reload).
    const answerDelays = new Map<string, number>()
    app.addHook('onRequest', async (request) => {
      const delay = answerDelays.get(request.url.split('?', 1)[0] ?? '')
      if (delay !== undefined && request.method !== 'OPTIONS') await new Promise((resolve) => setTimeout(resolve, delay))
    })
    app.post('/__test__/reset', async () => {
      store.reset()
      tokens.clear()
      answerDelays.clear()
      return { status: 'reset' }
    })
    app.post('/__test__/delay', async (request) => {
      const body = typeof request.body === 'object' && request.body !== null ? (request.body as Record<string, unknown>) : {}
      const { path, ms } = body
      if (typeof path !== 'string' || !path.startsWith('/api/') || typeof ms !== 'number' || !(ms >= 0 && ms <= 60_000)) {
        throw new HttpError(400, 'Expected a path under /api/ and ms between 0 and 60000.')
      }
      if (ms === 0) answerDelays.delete(path)
      else answerDelays.set(path, ms)
      return { status: 'delayed', path, ms }
    })
    app.post('/__test__/expire-access-tokens', async () => {
      tokens.expireAccessTokens()
      return { status: 'expired' }
    })
    app.post('/__test__/revoke-refresh-tokens', async () => {
      tokens.revokeAllRefreshTokens()
      return { status: 'revoked' }
    })
    await app.register(customerTestRoutes, { store })
    await app.register(inventoryTestRoutes, { store })
    await app.register(recordTestRoutes, { store })
    await app.register(reportTestRoutes, { store })
    await app.register(chatTestRoutes, { store, publisher: broker })
    await app.register(notificationTestRoutes, { store })
  }

  return { app, store, tokens, broker }
}
