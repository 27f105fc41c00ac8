import { useRepositoryCall } from '../app/installApi'
import { recordSchema } from '../api/answerSchema'
import type { RepositoryCall } from '../api/repositoryCall'

/**
 * The clinic's profile (the settings screen owns its fields). The layout reads a few of them
 * defensively (`clinicCardView`), so the answer only has to be a record.
 */
export type ProviderProfile = Record<string, unknown>

export function createClinicProfileRepository(call: RepositoryCall) {
  return {
    getProviderProfile: () => call<ProviderProfile>('GET', '/api/v1/provider', undefined, { schema: recordSchema }),
  }
}

export type ClinicProfileRepository = ReturnType<typeof createClinicProfileRepository>

export function useClinicProfileRepository(): ClinicProfileRepository {
  return createClinicProfileRepository(useRepositoryCall())
}
