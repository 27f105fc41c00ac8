import type { Appointment } from './schema'
import { isKnownStatus, type AppointmentStatus } from './status'

/** Where an appointment's actions are offered. */
export type ActionSurface = 'list' | 'calendar' | 'detail'

export type AppointmentAction =
  | 'details'
  | 'edit'
  | 'confirm'
  | 'complete'
  /** Complete, then start the visit's medical record. */
  | 'completeWithRecord'
  | 'noShow'
  | 'decline'
  | 'cancel'
  /** Start the medical record of a completed visit (list only, while it has none). */
  | 'createRecord'
  | 'receipt'
  | 'message'

/**
 * The actions each screen offers per status, in the order the screen shows them. The backend
 * decides whether a transition is allowed; this only decides what is offered.
 */
const ACTIONS: Record<ActionSurface, Record<AppointmentStatus, readonly AppointmentAction[]>> = {
  list: {
    PENDING: ['details', 'edit', 'confirm', 'decline'],
    CONFIRMED: ['details', 'edit', 'complete', 'cancel'],
    COMPLETED: ['details', 'edit', 'createRecord'],
    DECLINED: ['details', 'edit'],
    NO_SHOW: ['details', 'edit'],
    CANCELLED: ['details'],
  },
  calendar: {
    PENDING: ['details', 'edit', 'confirm', 'cancel'],
    CONFIRMED: ['details', 'edit', 'complete', 'cancel'],
    COMPLETED: ['details', 'edit'],
    DECLINED: ['details', 'edit'],
    NO_SHOW: ['details', 'edit'],
    CANCELLED: ['details', 'edit'],
  },
  detail: {
    PENDING: ['edit', 'confirm', 'decline', 'message'],
    CONFIRMED: ['edit', 'complete', 'completeWithRecord', 'noShow', 'cancel', 'message'],
    COMPLETED: ['edit', 'receipt', 'message'],
    DECLINED: ['edit', 'message'],
    NO_SHOW: ['edit', 'message'],
    CANCELLED: ['message'],
  },
}

/** A status outside the table gets what every screen offers regardless of status. */
const UNKNOWN_STATUS_ACTIONS: Record<ActionSurface, readonly AppointmentAction[]> = {
  list: ['details', 'edit'],
  calendar: ['details', 'edit'],
  detail: ['edit', 'message'],
}

/** The actions `surface` offers for the appointment, in display order. */
export function appointmentActions(
  surface: ActionSurface,
  appointment: Pick<Appointment, 'status' | 'medicalRecordId'>,
): AppointmentAction[] {
  const offered = isKnownStatus(appointment.status)
    ? ACTIONS[surface][appointment.status]
    : UNKNOWN_STATUS_ACTIONS[surface]
  return offered.filter((action) => action !== 'createRecord' || !appointment.medicalRecordId)
}

export function offersAction(
  surface: ActionSurface,
  appointment: Pick<Appointment, 'status' | 'medicalRecordId'>,
  action: AppointmentAction,
): boolean {
  return appointmentActions(surface, appointment).includes(action)
}

/** The status each dedicated action leads to. */
export const ACTION_RESULT: Partial<Record<AppointmentAction, AppointmentStatus>> = {
  confirm: 'CONFIRMED',
  decline: 'DECLINED',
  complete: 'COMPLETED',
  completeWithRecord: 'COMPLETED',
  noShow: 'NO_SHOW',
  cancel: 'CANCELLED',
}
