import { useRepositoryCall, type RepositoryCall } from '@core'
import { commissionSummarySchema, reportSummarySchema } from '../reports/reportSchema'
import { reviewListSchema } from '../model'

const BASE = '/api/v1/provider'

/** The clinic's reviews and its report figures, checked against their schemas on arrival. */
export function createClinicInsightRepository(call: RepositoryCall) {
  return {
    getProviderReviews: () => call('GET', `${BASE}/reviews`, undefined, { schema: reviewListSchema }),
    getProviderReportSummary: () => call('GET', `${BASE}/reports/summary`, undefined, { schema: reportSummarySchema }),
    getProviderCommissionSummary: () =>
      call('GET', `${BASE}/reports/commission-summary`, undefined, { schema: commissionSummarySchema }),
  }
}

export type ClinicInsightRepository = ReturnType<typeof createClinicInsightRepository>

export function useClinicInsightRepository(): ClinicInsightRepository {
  return createClinicInsightRepository(useRepositoryCall())
}
