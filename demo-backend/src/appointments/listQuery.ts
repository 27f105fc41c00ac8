import { HttpError } from '../http-errors.ts'
import { optionalInstant, optionalText, pageRequest, type PageRequest, type Query } from '../http/query.ts'
import { matchesSearch } from '../http/text.ts'
import type { SeedData } from '../seed/index.ts'
import { effectiveTime, isAppointmentStatus, type AppointmentStatus, type StoredAppointment } from './model.ts'

export const DEFAULT_APPOINTMENT_PAGE_SIZE = 20

export interface AppointmentFilter {
  /** Bounds on the effective time (confirmed, else requested), both inclusive, in epoch milliseconds. */
  dateFrom?: number
  dateTo?: number
  status?: AppointmentStatus
  customerId?: string
  petId?: string
  medicalRecordId?: string
  search?: string
}

export function parseAppointmentQuery(query: Query): { filter: AppointmentFilter; page: PageRequest } {
  const status = optionalText(query, 'status')
  if (status !== undefined && !isAppointmentStatus(status)) {
    throw new HttpError(400, `Trạng thái lịch hẹn không hợp lệ: "${status}".`)
  }
  const filter: AppointmentFilter = {
    dateFrom: optionalInstant(query, 'dateFrom'),
    dateTo: optionalInstant(query, 'dateTo'),
    status,
    customerId: optionalText(query, 'customerId'),
    petId: optionalText(query, 'petId'),
    medicalRecordId: optionalText(query, 'medicalRecordId'),
    search: optionalText(query, 'search'),
  }
  return { filter, page: pageRequest(query, DEFAULT_APPOINTMENT_PAGE_SIZE) }
}

/**
 * The clinic's appointments that pass the filter, latest effective time first
 * (ties by id), so that pages follow one another without gaps or repeats.
 */
export function filterAppointments(data: SeedData, providerId: string, filter: AppointmentFilter): StoredAppointment[] {
  return data.appointments
    .filter((appointment) => {
      if (appointment.providerId !== providerId) return false
      const start = Date.parse(effectiveTime(appointment))
      if (filter.dateFrom !== undefined && start < filter.dateFrom) return false
      if (filter.dateTo !== undefined && start > filter.dateTo) return false
      if (filter.status !== undefined && appointment.status !== filter.status) return false
      if (filter.customerId !== undefined && appointment.customerId !== filter.customerId) return false
      if (filter.petId !== undefined && appointment.petId !== filter.petId) return false
      if (filter.medicalRecordId !== undefined && appointment.medicalRecordId !== filter.medicalRecordId) return false
      if (filter.search !== undefined) {
        const customer = data.customers.find((candidate) => candidate.id === appointment.customerId)
        const pet = customer?.pets.find((candidate) => candidate.id === appointment.petId)
        if (!matchesSearch(filter.search, [pet?.name, customer?.fullName, customer?.phone, customer?.phone.replace(/\s/g, ''), appointment.id.slice(0, 8)])) {
          return false
        }
      }
      return true
    })
    .sort((a, b) => Date.parse(effectiveTime(b)) - Date.parse(effectiveTime(a)) || a.id.localeCompare(b.id))
}
