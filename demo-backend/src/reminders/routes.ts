import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'
import { reminderSummary } from './summary.ts'

export interface ReminderRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

export const reminderRoutes: FastifyPluginAsync<ReminderRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/reminders/summary', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return reminderSummary(store.data, providerId, store.now())
  })
}
