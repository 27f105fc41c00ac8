import { parseISO } from 'date-fns'
import type { Appointment, ServiceLine } from './schema'

/** The start time an appointment is placed, sorted, shown and edited at: `confirmedAt`, else `requestedAt`. */
export function effectiveTimeText(appointment: Pick<Appointment, 'confirmedAt' | 'requestedAt'>): string {
  return appointment.confirmedAt || appointment.requestedAt
}

/** `effectiveTimeText` as a date (local time for texts without an offset). */
export function effectiveTime(appointment: Pick<Appointment, 'confirmedAt' | 'requestedAt'>): Date {
  return parseISO(effectiveTimeText(appointment))
}

/** The body of a confirmation: the effective time passed back unchanged. */
export function confirmationBody(appointment: Pick<Appointment, 'confirmedAt' | 'requestedAt'>): { confirmedAt: string } {
  return { confirmedAt: effectiveTimeText(appointment) }
}

/** The time the owner (or staff, when booking) asked for. */
export function requestedTime(appointment: Pick<Appointment, 'requestedAt'>): Date {
  return parseISO(appointment.requestedAt)
}

/** Copy sorted by effective time, earliest first (`'desc'`: latest first). Equal times keep their order. */
export function sortByEffectiveTime<A extends Pick<Appointment, 'confirmedAt' | 'requestedAt'>>(
  appointments: readonly A[],
  direction: 'asc' | 'desc' = 'asc',
): A[] {
  const sign = direction === 'asc' ? 1 : -1
  return appointments
    .map((appointment) => ({ appointment, at: effectiveTime(appointment).getTime() }))
    .sort((a, b) => sign * (a.at - b.at))
    .map(({ appointment }) => appointment)
}

/** `services` when it has entries, else the single `service` of older bookings, else nothing. */
export function serviceLines(appointment: Pick<Appointment, 'services' | 'service'>): ServiceLine[] {
  if (appointment.services && appointment.services.length > 0) return appointment.services
  return appointment.service ? [appointment.service] : []
}

/** Names of the service lines, lines without a name skipped. */
export function serviceNames(appointment: Pick<Appointment, 'services' | 'service'>): string[] {
  return serviceLines(appointment)
    .map((line) => line.name ?? '')
    .filter((name) => name !== '')
}

/** Provider-service ids of the service lines, lines without an id skipped. */
export function serviceIds(appointment: Pick<Appointment, 'services' | 'service'>): string[] {
  return serviceLines(appointment)
    .map((line) => line.id ?? '')
    .filter((id) => id !== '')
}

/** The short code ("Mã lịch hẹn"): the first eight characters of the id, upper-cased. */
export function shortCode(id: string): string {
  return id.slice(0, 8).toUpperCase()
}

/** The pet's name as messages use it, or "thú cưng" when it has none. */
export function petNameForMessages(appointment: Pick<Appointment, 'pet'>): string {
  return appointment.pet?.name || 'thú cưng'
}

export type RiskLevel = 'HIGH' | 'MEDIUM' | 'LOW'

/** The backend's triage: "RED" high, "YELLOW" medium, anything else (or nothing) low. */
export function riskLevel(appointment: Pick<Appointment, 'aiRiskLevel'>): RiskLevel {
  if (appointment.aiRiskLevel === 'RED') return 'HIGH'
  if (appointment.aiRiskLevel === 'YELLOW') return 'MEDIUM'
  return 'LOW'
}

/** The owner asked for a medical record of this visit and none exists yet. */
export function isRecordPending(appointment: Pick<Appointment, 'recordRequested' | 'medicalRecordId'>): boolean {
  return appointment.recordRequested === true && !appointment.medicalRecordId
}

/** The attachments that are pictures ("image"), in the record's order. */
export function imageAttachments(appointment: Pick<Appointment, 'attachments'>) {
  return (appointment.attachments ?? []).filter((attachment) => attachment.fileType === 'image')
}
