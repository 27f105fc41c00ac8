import * as v from 'valibot'
import { useRepositoryCall } from '../app/installApi'
import type { RepositoryCall } from '../api/repositoryCall'

const text = v.nullish(v.string())
const coordinate = v.nullish(v.number())

/**
 * The clinic's profile, as the layout's clinic card and the settings screen read it. Every
 * field may be absent; the working-hours week is read by the appointment model's week reader.
 */
export const clinicProfileSchema = v.looseObject({
  id: text,
  name: text,
  email: text,
  phone: text,
  taxCode: text,
  address: text,
  province: text,
  district: text,
  latitude: coordinate,
  longitude: coordinate,
  logoUrl: text,
  isVerified: v.nullish(v.boolean()),
  providerType: text,
  workingHoursSchedule: v.nullish(v.unknown()),
  workingHoursStart: text,
  workingHoursEnd: text,
})
export type ProviderProfile = v.InferOutput<typeof clinicProfileSchema>

export function createClinicProfileRepository(call: RepositoryCall) {
  return {
    getProviderProfile: () => call('GET', '/api/v1/provider', undefined, { schema: clinicProfileSchema }),
  }
}

export type ClinicProfileRepository = ReturnType<typeof createClinicProfileRepository>

export function useClinicProfileRepository(): ClinicProfileRepository {
  return createClinicProfileRepository(useRepositoryCall())
}
