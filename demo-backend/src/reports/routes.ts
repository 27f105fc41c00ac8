import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'
import { commissionSummary } from './commission.ts'
import { reportSummary } from './summary.ts'

export interface ReportRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

/** Figures computed on every request from the appointments, services, usages and batches as they are now. */
export const reportRoutes: FastifyPluginAsync<ReportRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/provider/reports/summary', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return reportSummary(store.data, providerId, store.now())
  })

  app.get('/api/v1/provider/reports/commission-summary', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return commissionSummary(store.data, providerId, store.now())
  })
}
