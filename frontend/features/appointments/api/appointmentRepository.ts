import { pageSchema, recordSchema, segment, useRepositoryCall, type Page, type QueryRecord, type RepositoryCall } from '@core'
import type {
  AppointmentCancellation,
  AppointmentChanges,
  AppointmentCompletion,
  AppointmentConfirmation,
  AppointmentDecline,
  AppointmentRecord,
  BookingRecord,
  ReceiptRecord,
} from './appointmentRecords'

const BASE = '/api/v1/appointments'

export function createAppointmentRepository(call: RepositoryCall) {
  const at = (id: string, action = '') => `${BASE}/${segment(id)}${action}`
  return {
    getAppointments: <F extends QueryRecord<F>>(filter?: F) =>
      call<Page<AppointmentRecord>>('GET', BASE, filter ?? {}, { schema: pageSchema }),
    getAppointmentDetails: (id: string) => call<AppointmentRecord>('GET', at(id), undefined, { schema: recordSchema }),
    getReceipt: (id: string) => call<ReceiptRecord>('GET', at(id, '/receipt'), undefined, { schema: recordSchema }),
    createManualAppointment: (booking: BookingRecord) => call<AppointmentRecord>('POST', BASE, booking),
    confirmAppointment: (id: string, confirmation: AppointmentConfirmation) =>
      call<unknown>('PATCH', at(id, '/confirm'), confirmation),
    declineAppointment: (id: string, decline: AppointmentDecline) => call<unknown>('PATCH', at(id, '/decline'), decline),
    markNoShow: (id: string) => call<unknown>('PATCH', at(id, '/no-show')),
    assignStaff: (id: string, staffUserId: string | null) =>
      call<AppointmentRecord>('PATCH', at(id, '/assign-staff'), { staffUserId }),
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
