import { segment, useRepositoryCall, type QueryRecord, type RepositoryCall } from '@core'
import {
  appointmentPageSchema,
  appointmentSchema,
  receiptSchema,
  type Appointment,
  type AppointmentPage,
  type Receipt,
} from '../model'
import type {
  AppointmentCancellation,
  AppointmentChanges,
  AppointmentCompletion,
  AppointmentConfirmation,
  AppointmentDecline,
  AppointmentRecord,
  BookingRecord,
} from './appointmentRecords'

const BASE = '/api/v1/appointments'

/**
 * The appointment endpoints. Answers the screens read are checked against the appointment
 * model's schemas here, so callers receive `Appointment` / `AppointmentPage` / `Receipt` values.
 */
export function createAppointmentRepository(call: RepositoryCall) {
  const at = (id: string, action = '') => `${BASE}/${segment(id)}${action}`
  return {
    getAppointments: <F extends QueryRecord<F>>(filter?: F) =>
      call<AppointmentPage>('GET', BASE, filter ?? {}, { schema: appointmentPageSchema }),
    getAppointmentDetails: (id: string) => call<Appointment>('GET', at(id), undefined, { schema: appointmentSchema }),
    getReceipt: (id: string) => call<Receipt>('GET', at(id, '/receipt'), undefined, { schema: receiptSchema }),
    createManualAppointment: (booking: BookingRecord) => call<AppointmentRecord>('POST', BASE, booking),
    confirmAppointment: (id: string, confirmation: AppointmentConfirmation) =>
      call<unknown>('PATCH', at(id, '/confirm'), confirmation),
    declineAppointment: (id: string, decline: AppointmentDecline) => call<unknown>('PATCH', at(id, '/decline'), decline),
    markNoShow: (id: string) => call<unknown>('PATCH', at(id, '/no-show')),
    assignStaff: (id: string, staffUserId: string | null) =>
      call<Appointment>('PATCH', at(id, '/assign-staff'), { staffUserId }, { schema: appointmentSchema }),
    completeAppointment: (id: string, completion?: AppointmentCompletion) =>
      call<unknown>('PATCH', at(id, '/complete'), completion),
    cancelAppointment: (id: string, cancellation: AppointmentCancellation) =>
      call<unknown>('PATCH', at(id, '/cancel'), cancellation),
    updateAppointment: (id: string, changes: AppointmentChanges) => call<AppointmentRecord>('PATCH', at(id), changes),
  }
}

export type AppointmentRepository = ReturnType<typeof createAppointmentRepository>

export function useAppointmentRepository(): AppointmentRepository {
  return createAppointmentRepository(useRepositoryCall())
}
