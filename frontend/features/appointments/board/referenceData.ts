import * as v from 'valibot'
import { readWeekSchedule, type DaySchedule } from '../model'

/** What the board reads of a customer: the filter's label and the pets it offers. */
const boardPetSchema = v.object({ id: v.string(), name: v.nullish(v.string()) })
const boardCustomerSchema = v.object({
  id: v.string(),
  fullName: v.nullish(v.string()),
  phone: v.nullish(v.string()),
  pets: v.nullish(v.array(v.unknown())),
})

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

/** Readable entries of a list, the unreadable ones skipped (a choice list shows what it can). */
function readableEntries<S extends v.GenericSchema>(schema: S, list: unknown): v.InferOutput<S>[] {
  if (!Array.isArray(list)) return []
  return list.flatMap((entry) => {
    const result = v.safeParse(schema, entry)
    return result.success ? [result.output] : []
  })
}

/** The customers of a page answer (`items`), each with its id, name and phone. */
export function readCustomers(page: unknown): BoardCustomer[] {
  const items = typeof page === 'object' && page !== null ? (page as { items?: unknown }).items : undefined
  return readableEntries(boardCustomerSchema, items).map((customer) => ({
    id: customer.id,
    fullName: customer.fullName ?? '',
    phone: customer.phone ?? '',
  }))
}

/** The pets of one customer record. */
export function readCustomerPets(customer: unknown): BoardPet[] {
  const result = v.safeParse(boardCustomerSchema, customer)
  if (!result.success) return []
  return readableEntries(boardPetSchema, result.output.pets).map((pet) => ({ id: pet.id, name: pet.name ?? '' }))
}

/** The working hours of a provider profile; anything missing means no restriction. */
export function readClinicHours(profile: unknown): ClinicHours {
  if (typeof profile !== 'object' || profile === null) return NO_CLINIC_HOURS
  const record = profile as Record<string, unknown>
  const text = (value: unknown): string | null => (typeof value === 'string' && value !== '' ? value : null)
  return {
    workingHoursStart: text(record.workingHoursStart),
    workingHoursEnd: text(record.workingHoursEnd),
    schedule: readWeekSchedule(record.workingHoursSchedule),
  }
}
