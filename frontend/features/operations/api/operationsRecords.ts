import type { ApiRecord } from '@core'

/** Service, review and report records as the repositories hand them over. */
export type ServiceRecord = ApiRecord
export type CustomServiceRecord = ApiRecord
export type ReviewRecord = ApiRecord
export type ReportSummary = ApiRecord
export type CommissionSummary = ApiRecord
