import type { ProviderProfile } from '@core'
import type { Customer, CustomerPage } from '@features/customers'
import { readWeekSchedule, type DaySchedule } from '../model'

export interface BoardPet {
  id: string
  name: string
}

export interface BoardCustomer {
  id: string
  fullName: string
  phone: string
}

/** The clinic's hours as the board uses them: the grid bounds and the weekly schedule. */
export interface ClinicHours {
  workingHoursStart: string | null
  workingHoursEnd: string | null
  schedule: DaySchedule[]
}

export const NO_CLINIC_HOURS: ClinicHours = { workingHoursStart: null, workingHoursEnd: null, schedule: [] }

/** The customers of a page, each with its name and phone (empty when absent). */
export function readCustomers(page: CustomerPage): BoardCustomer[] {
  return page.items.map((customer) => ({ id: customer.id, fullName: customer.fullName ?? '', phone: customer.phone ?? '' }))
}

/** The pets of one customer, each with its name (empty when absent). */
export function readCustomerPets(customer: Customer): BoardPet[] {
  return (customer.pets ?? []).map((pet) => ({ id: pet.id, name: pet.name ?? '' }))
}

/** The working hours of a provider profile; anything missing means no restriction. */
export function readClinicHours(profile: ProviderProfile | null): ClinicHours {
  if (profile === null) return NO_CLINIC_HOURS
  return {
    workingHoursStart: profile.workingHoursStart || null,
    workingHoursEnd: profile.workingHoursEnd || null,
    schedule: readWeekSchedule(profile.workingHoursSchedule),
  }
}
