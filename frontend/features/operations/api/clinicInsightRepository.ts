import { useRepositoryCall, type RepositoryCall } from '@core'
import type { CommissionSummary, ReportSummary, ReviewRecord } from './operationsRecords'

const BASE = '/api/v1/provider'

/** The clinic's reviews and its report figures. */
export function createClinicInsightRepository(call: RepositoryCall) {
  return {
    getProviderReviews: () => call<ReviewRecord[]>('GET', `${BASE}/reviews`),
    getProviderReportSummary: () => call<ReportSummary>('GET', `${BASE}/reports/summary`),
    getProviderCommissionSummary: () => call<CommissionSummary>('GET', `${BASE}/reports/commission-summary`),
  }
}

export type ClinicInsightRepository = ReturnType<typeof createClinicInsightRepository>

export function useClinicInsightRepository(): ClinicInsightRepository {
  return createClinicInsightRepository(useRepositoryCall())
}
