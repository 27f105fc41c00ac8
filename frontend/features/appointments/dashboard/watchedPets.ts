import * as v from 'valibot'
import type { StatusBadgeVariant } from '../model/status'

const text = v.nullish(v.string())

const watchedPetSchema = v.object({
  id: text,
  name: text,
  species: text,
  avatarUrl: text,
  healthStatus: text,
})

const customerWithPetsSchema = v.object({
  id: text,
  fullName: text,
  pets: v.fallback(v.nullish(v.array(v.unknown())), undefined),
})

export interface WatchedPet {
  id: string
  name: string
  species: string
  avatarUrl: string | undefined
  healthStatus: 'AT_RISK' | 'MONITORING'
  ownerId: string
  ownerName: string
  /** The owner's profile, where the pet is looked after. */
  to: string
}

export const WATCHED_PETS_SHOWN = 6

/**
 * Pets whose health needs watching, from the customers' embedded pets in list order: every
 * "AT_RISK" pet before every "MONITORING" pet, list order kept within each, the first six.
 * Unreadable customers and pets are passed over.
 */
export function watchedPets(customers: readonly unknown[], limit = WATCHED_PETS_SHOWN): WatchedPet[] {
  const atRisk: WatchedPet[] = []
  const monitoring: WatchedPet[] = []
  for (const input of customers) {
    const customer = v.safeParse(customerWithPetsSchema, input)
    if (!customer.success) continue
    const ownerId = customer.output.id ?? ''
    for (const petInput of customer.output.pets ?? []) {
      const pet = v.safeParse(watchedPetSchema, petInput)
      if (!pet.success) continue
      const status = pet.output.healthStatus
      if (status !== 'AT_RISK' && status !== 'MONITORING') continue
      const entry: WatchedPet = {
        id: pet.output.id ?? '',
        name: pet.output.name ?? '',
        species: pet.output.species ?? '',
        avatarUrl: pet.output.avatarUrl || undefined,
        healthStatus: status,
        ownerId,
        ownerName: customer.output.fullName ?? '',
        to: `/customers/${encodeURIComponent(ownerId)}`,
      }
      ;(status === 'AT_RISK' ? atRisk : monitoring).push(entry)
    }
  }
  return [...atRisk, ...monitoring].slice(0, limit)
}

/** The health badge: "AT_RISK" needs attention, "MONITORING" is watched, anything else is stable. */
export function healthBadge(healthStatus: string | null | undefined): { label: string; variant: StatusBadgeVariant } {
  if (healthStatus === 'AT_RISK') return { label: 'Cần chú ý', variant: 'danger' }
  if (healthStatus === 'MONITORING') return { label: 'Đang theo dõi', variant: 'warning' }
  return { label: 'Ổn định', variant: 'success' }
}

export const EMPTY_WATCHED_PETS_TEXT = 'Không có thú cưng cần chú ý'
