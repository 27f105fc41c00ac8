import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'
import { bodyRecord } from '../http/body.ts'
import { HttpError } from '../http-errors.ts'
import { commissionSummary } from './commission.ts'
import { reportSummary } from './summary.ts'
import { addReportVolume } from './volume.ts'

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

export interface ReportTestRoutesOptions {
  store: DemoStore
}

/** The most appointments one volume request may add. */
const MAX_VOLUME = 50_000

/** Test-only: fills a clinic's report window with many appointments (benchmarks of the reports). */
export const reportTestRoutes: FastifyPluginAsync<ReportTestRoutesOptions> = async (app, { store }) => {
  app.post('/__test__/report-volume', async (request) => {
    const { providerId = 'prov-an-binh', appointments } = bodyRecord(request.body)
    if (typeof appointments !== 'number' || !Number.isInteger(appointments) || appointments < 1 || appointments > MAX_VOLUME) {
      throw new HttpError(400, `appointments phải là số nguyên từ 1 đến ${MAX_VOLUME}.`)
    }
    if (typeof providerId !== 'string' || !store.data.providers.some((provider) => provider.id === providerId)) {
      throw new HttpError(400, 'Không tìm thấy phòng khám.')
    }
    const added = addReportVolume(store.data, providerId, appointments, store.now())
    return { status: 'added', appointments: added }
  })
}
