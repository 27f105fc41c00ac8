import { segment, useRepositoryCall, type QueryRecord, type RepositoryCall } from '@core'
import {
  appointmentAnswerSchema,
  appointmentPageSchema,
  appointmentSchema,
  receiptSchema,
  type AppointmentChanges,
  type BookingBody,
  type CompletionBody,
  type ConfirmationBody,
  type ReasonBody,
} from '../model'

const BASE = '/api/v1/appointments'

/**
 * The appointment endpoints. Reads are checked against the appointment model's schemas here;
 * a write is done once the backend answers 2xx, and its answer is used only when it reads as
 * an appointment.
 */
export function createAppointmentRepository(call: RepositoryCall) {
  const at = (id: string, action = '') => `${BASE}/${segment(id)}${action}`
  return {
    getAppointments: <F extends QueryRecord<F>>(filter?: F) => call('GET', BASE, filter ?? {}, { schema: appointmentPageSchema }),
    getAppointmentDetails: (id: string) => call('GET', at(id), undefined, { schema: appointmentSchema }),
    getReceipt: (id: string) => call('GET', at(id, '/receipt'), undefined, { schema: receiptSchema }),
    createManualAppointment: (booking: BookingBody) => call('POST', BASE, booking, { schema: appointmentAnswerSchema }),
    confirmAppointment: (id: string, confirmation: ConfirmationBody) => call('PATCH', at(id, '/confirm'), confirmation),
    declineAppointment: (id: string, decline: ReasonBody) => call('PATCH', at(id, '/decline'), decline),
    markNoShow: (id: string) => call('PATCH', at(id, '/no-show')),
    assignStaff: (id: string, staffUserId: string | null) =>
      call('PATCH', at(id, '/assign-staff'), { staffUserId }, { schema: appointmentAnswerSchema }),
    completeAppointment: (id: string, completion?: CompletionBody) => call('PATCH', at(id, '/complete'), completion),
    cancelAppointment: (id: string, cancellation: ReasonBody) => call('PATCH', at(id, '/cancel'), cancellation),
    updateAppointment: (id: string, changes: AppointmentChanges) => call('PATCH', at(id), changes, { schema: appointmentAnswerSchema }),
  }
}

export type AppointmentRepository = ReturnType<typeof createAppointmentRepository>

export function useAppointmentRepository(): AppointmentRepository {
  return createAppointmentRepository(useRepositoryCall())
}
