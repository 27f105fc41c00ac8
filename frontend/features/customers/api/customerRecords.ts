import type { ApiRecord } from '@core'

/** Customer and pet records as the repository hands them over. */
export type CustomerRecord = ApiRecord
export type NewCustomerRecord = ApiRecord
export type PetRecord = ApiRecord
export type NewPetRecord = ApiRecord
export type ClaimToken = ApiRecord
export type PetListItem = ApiRecord
export type MedicalRecordHistoryItem = ApiRecord
export type ServiceHistoryItem = ApiRecord
