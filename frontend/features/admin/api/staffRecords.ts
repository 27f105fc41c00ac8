import type { ApiRecord } from '@core'

/** Staff records as the repository hands them over. */
export type StaffMember = ApiRecord
export type StaffInvitation = ApiRecord
