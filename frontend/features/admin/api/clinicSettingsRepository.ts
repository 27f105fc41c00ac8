import { fileForm, useRepositoryCall, type ApiRecord, type ProviderProfile, type RepositoryCall } from '@core'

const BASE = '/api/v1/provider'

/** Changed fields of the clinic profile. */
export type ProviderProfileChanges = ApiRecord
/** The week of day schedules sent to the working-hours endpoint. */
export type WorkingHoursUpdate = ApiRecord | ApiRecord[]

/** Changes to the clinic's profile; reading it is the layout's (`useClinicProfileRepository` of core). */
export function createClinicSettingsRepository(call: RepositoryCall) {
  return {
    updateProviderProfile: (changes: ProviderProfileChanges) => call<ProviderProfile>('PATCH', BASE, changes),
    updateProviderWorkingHours: (workingHours: WorkingHoursUpdate) =>
      call<ProviderProfile>('PUT', `${BASE}/working-hours`, workingHours),
    uploadProviderLogo: (file: Blob) => call<ProviderProfile>('POST', `${BASE}/logo`, fileForm(file)),
  }
}

export type ClinicSettingsRepository = ReturnType<typeof createClinicSettingsRepository>

export function useClinicSettingsRepository(): ClinicSettingsRepository {
  return createClinicSettingsRepository(useRepositoryCall())
}
