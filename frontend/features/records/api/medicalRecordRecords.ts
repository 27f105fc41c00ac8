import type { ApiRecord } from '@core'

/** Medical records as the repository hands them over. */
export type MedicalRecord = ApiRecord
export type MedicalRecordChanges = ApiRecord
export type MedicalRecordAttachment = ApiRecord
export type MedicalRecordListItem = ApiRecord
export type PetMedicalRecordSummary = ApiRecord
