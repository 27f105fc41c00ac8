import type { SelectOption } from '@ui'
import { speciesLabel, type Pet } from '@features/customers'
import { isBookable, type ProviderService } from '@features/operations'
import { formatAmount } from '../model'

export interface BookableService {
  id: string
  name: string
  price: number
  offered: boolean
}

/** The clinic services with a configuration id; `offered` only for the bookable ones. */
export function readServices(list: readonly ProviderService[]): BookableService[] {
  return list.flatMap((service) =>
    service.providerServiceId === undefined
      ? []
      : [{ id: service.providerServiceId, name: service.name, price: service.price ?? 0, offered: isBookable(service) }],
  )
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
  pets?: readonly Pet[] | null
}

export interface BookingPet {
  id: string
  name: string
  species?: string | null
}

/** The pets of a customer record, each with its name (empty when absent). */
export function readPets(list: readonly Pet[] | null | undefined): BookingPet[] {
  return (list ?? []).map((pet) => ({ id: pet.id, name: pet.name ?? '', species: pet.species ?? null }))
}

export function petOption(pet: BookingPet): SelectOption<string> {
  return { value: pet.id, label: `${pet.name} (${speciesLabel(pet.species)})` }
}
