import type { StoredAppointment } from '../appointments/model.ts'
import type { SeedData } from '../seed/index.ts'
import { seedUuid } from '../seed/ids.ts'
import { reportMonths } from './window.ts'

/** Every fifth added appointment did not take place, alternately cancelled and missed. */
const NOT_TAKEN_PLACE: readonly StoredAppointment['status'][] = ['CANCELLED', 'NO_SHOW']

/**
 * Adds `count` past appointments to the clinic, spread evenly over the report window up to
 * `now`: copies of its completed visits (same customers, pets, services and staff) at new
 * times, four in five completed. For measuring the reports over a busy half-year.
 */
export function addReportVolume(data: SeedData, providerId: string, count: number, now: number): number {
  const templates = data.appointments.filter((appointment) => appointment.providerId === providerId && appointment.status === 'COMPLETED')
  const first = reportMonths(now)[0]
  if (templates.length === 0 || first === undefined) return 0
  const span = now - first.start
  const existing = data.appointments.length
  for (let index = 0; index < count; index++) {
    const template = templates[index % templates.length] as StoredAppointment
    const at = new Date(first.start + Math.floor(((index + 0.5) / count) * span)).toISOString()
    const completed = index % 5 !== 4
    data.appointments.push({
      ...template,
      id: seedUuid('volume-appointment', `${providerId}:${existing + index}`),
      status: completed ? 'COMPLETED' : (NOT_TAKEN_PLACE[Math.floor(index / 5) % 2] as StoredAppointment['status']),
      requestedAt: at,
      confirmedAt: at,
      completedAt: completed ? at : null,
      services: template.services.map((line) => ({ ...line })),
      attachments: [],
      medicalRecordId: null,
      recordRequested: false,
    })
  }
  return count
}
