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
import { DemoStore } from './store.ts'

export interface DemoServer {
  app: FastifyInstance
  store: DemoStore
  tokens: TokenService
}

export interface DemoServerOptions {
  /** Checks Google ID tokens presented to the sign-in endpoints; by default the stand-ins' own tokens. */
  verifyIdToken?: IdTokenVerifier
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
  const store = new DemoStore()
  const tokens = new TokenService(config)

  await app.register(cors, {
    origin: (origin, callback) => {
      // Requests without an Origin (curl, server-to-server) are not subject to CORS.
      callback(null, origin === undefined || config.corsOrigins.includes(origin))
    },
    methods: ['GET', 'POST', 'PUT', 'PATCH', 'DELETE', 'OPTIONS'],
    allowedHeaders: ['Authorization', 'Content-Type', 'Accept', 'X-Provider-Id'],
  })
  installErrorBodies(app)

  app.get('/health', async () => ({ status: 'ok' }))

  const google = config.google
  if (google !== undefined) {
    const accounts = demoGoogleAccounts(store.data)
    await app.register(googleStandIns, { config: standInConfig(google, accounts) })
    await app.register(gsiStandIn, { accounts, webClientIds: [google.webClientId], mintIdToken: demoIdTokenMinter(google) })
  }
  const verifyIdToken = options.verifyIdToken ?? (google ? demoIdTokenVerifier(google) : refuseAllIdTokens)
  await app.register(authRoutes, { store, tokens, verifyIdToken })
  await app.register(providerRoutes, { store, tokens })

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
  }

  return { app, store, tokens }
}
