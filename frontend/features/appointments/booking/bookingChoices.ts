import * as v from 'valibot'
import type { SelectOption } from '@ui'
import { speciesLabel } from '@features/customers'
import { formatAmount, toAmount } from '../model'

/** What the popups read of a clinic service. */
const serviceSchema = v.object({
  providerServiceId: v.nullish(v.string()),
  name: v.nullish(v.string()),
  price: v.nullish(v.union([v.number(), v.string()])),
  configured: v.nullish(v.boolean()),
  isActive: v.nullish(v.boolean()),
})

export interface BookableService {
  id: string
  name: string
  price: number
  offered: boolean
}

/** The clinic services with an id; `offered` only for the configured, active ones. */
export function readServices(list: readonly unknown[]): BookableService[] {
  return list.flatMap((entry) => {
    const result = v.safeParse(serviceSchema, entry)
    if (!result.success || !result.output.providerServiceId) return []
    const service = result.output
    return [
      {
        id: service.providerServiceId as string,
        name: service.name ?? '',
        price: toAmount(service.price),
        offered: service.configured === true && service.isActive === true,
      },
    ]
  })
}

/** "Khám tổng quát (150.000đ)" for each offered service. */
export function serviceOptions(services: readonly BookableService[]): SelectOption<string>[] {
  return services.filter((service) => service.offered).map((service) => ({ value: service.id, label: `${service.name} (${formatAmount(service.price)})` }))
}

/** Sum of the prices of the selected services; an id without a service adds 0. */
export function selectedTotal(services: readonly BookableService[], ids: readonly string[]): number {
  return ids.reduce((sum, id) => sum + (services.find((service) => service.id === id)?.price ?? 0), 0)
}

/** A customer as the booking popup offers it. */
export interface BookingCustomer {
  id: string
  fullName: string
  phone?: string | null
  pets?: readonly unknown[] | null
}

export interface BookingPet {
  id: string
  name: string
  species?: string | null
}

const petSchema = v.object({ id: v.string(), name: v.nullish(v.string()), species: v.nullish(v.string()) })

/** The readable pets of a customer record. */
export function readPets(list: unknown): BookingPet[] {
  if (!Array.isArray(list)) return []
  return list.flatMap((entry) => {
    const result = v.safeParse(petSchema, entry)
    return result.success ? [{ id: result.output.id, name: result.output.name ?? '', species: result.output.species ?? null }] : []
  })
}

export function petOption(pet: BookingPet): SelectOption<string> {
  return { value: pet.id, label: `${pet.name} (${speciesLabel(pet.species)})` }
}
