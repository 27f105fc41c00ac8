import { answerIfReadable, clinicProfileSchema, fileForm, useRepositoryCall, type RepositoryCall } from '@core'
import type { ProfileUpdateBody } from '../settings/profileForm'
import type { EditableDay } from '../settings/week'

const BASE = '/api/v1/provider'

/**
 * Changes to the clinic's profile; reading it is the layout's (`useClinicProfileRepository` of
 * core). Each answers with the profile as it now is, or undefined when the answer is not one.
 */
export function createClinicSettingsRepository(call: RepositoryCall) {
  const changed = { schema: answerIfReadable(clinicProfileSchema) }
  return {
    updateProviderProfile: (changes: ProfileUpdateBody) => call('PATCH', BASE, changes, changed),
    updateProviderWorkingHours: (week: readonly EditableDay[]) => call('PUT', `${BASE}/working-hours`, week, changed),
    uploadProviderLogo: (file: Blob) => call('POST', `${BASE}/logo`, fileForm(file), changed),
  }
}

export type ClinicSettingsRepository = ReturnType<typeof createClinicSettingsRepository>

export function useClinicSettingsRepository(): ClinicSettingsRepository {
  return createClinicSettingsRepository(useRepositoryCall())
}
