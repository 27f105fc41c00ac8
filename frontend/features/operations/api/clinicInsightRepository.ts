import { useRepositoryCall, type RepositoryCall } from '@core'
import { commissionSummarySchema, reportSummarySchema, type CommissionSummary, type ReportSummary } from '../reports/reportSchema'
import { reviewListSchema, type Review } from '../reviews/reviewSchema'

const BASE = '/api/v1/provider'

/** The clinic's reviews and its report figures, checked against their schemas on arrival. */
export function createClinicInsightRepository(call: RepositoryCall) {
  return {
    getProviderReviews: () => call<Review[]>('GET', `${BASE}/reviews`, undefined, { schema: reviewListSchema }),
    getProviderReportSummary: () => call<ReportSummary>('GET', `${BASE}/reports/summary`, undefined, { schema: reportSummarySchema }),
    getProviderCommissionSummary: () =>
      call<CommissionSummary>('GET', `${BASE}/reports/commission-summary`, undefined, { schema: commissionSummarySchema }),
  }
}

export type ClinicInsightRepository = ReturnType<typeof createClinicInsightRepository>

export function useClinicInsightRepository(): ClinicInsightRepository {
  return createClinicInsightRepository(useRepositoryCall())
}
