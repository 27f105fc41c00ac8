import type { ApiRecord } from '@core'

/** The appointment records as the repository hands them over; the appointment model narrows them. */
export type AppointmentRecord = ApiRecord
export type BookingRecord = ApiRecord
export type AppointmentConfirmation = ApiRecord
export type AppointmentDecline = ApiRecord
export type AppointmentCompletion = ApiRecord
export type AppointmentCancellation = ApiRecord
export type AppointmentChanges = ApiRecord
