import { subMonths, addMonths } from 'date-fns'
import { effectiveTime, serviceLines, serviceNames, type Appointment } from '@features/appointments'
import type { SelectOption } from '@ui'
import { formatRecordDateTime, isWritableRecordType, type WritableRecordType } from '../model'

/** "05/03/2026 09:00 · Khám tổng quát, Tiêm phòng". */
export function appointmentLabel(appointment: Appointment): string {
  return `${formatRecordDateTime(effectiveTime(appointment))} · ${serviceNames(appointment).join(', ') || 'Khám tổng quát'}`
}

export const appointmentOptions = (appointments: readonly Appointment[]): SelectOption<string>[] =>
  appointments.map((appointment) => ({ value: appointment.id, label: appointmentLabel(appointment) }))

/** The window of appointments a visit may belong to: one year back, three months ahead. */
export function candidateWindow(now: Date = new Date()): { dateFrom: string; dateTo: string } {
  return { dateFrom: subMonths(now, 12).toISOString(), dateTo: addMonths(now, 3).toISOString() }
}

/** Whether one of the appointment's services is of this record type's category. */
export function hasServiceOfType(appointment: Appointment, recordType: string): boolean {
  return serviceLines(appointment).some((line) => line.category === recordType)
}

/** The record type the appointment's first service presets, when it is one of the writable types. */
export function presetRecordType(appointment: Appointment): WritableRecordType | undefined {
  const category = serviceLines(appointment)[0]?.category
  return isWritableRecordType(category) ? category : undefined
}

/** The appointment's effective time when it is a readable date. */
export function appointmentDate(appointment: Appointment): Date | undefined {
  const date = effectiveTime(appointment)
  return Number.isNaN(date.getTime()) ? undefined : date
}
