import cors from '@fastify/cors'
import Fastify, { type FastifyError, type FastifyInstance } from 'fastify'
import type { DemoConfig } from './config.ts'
import { DemoStore } from './store.ts'

export interface DemoServer {
  app: FastifyInstance
  store: DemoStore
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

export async function buildServer(config: DemoConfig): Promise<DemoServer> {
  const app = Fastify({ logger: false })
  const store = new DemoStore()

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

  if (config.enableTestRoutes) {
    app.post('/__test__/reset', async () => {
      store.reset()
      return { status: 'reset' }
    })
  }

  return { app, store }
}
