import type { Appointment } from '@features/appointments'
import { differenceInMilliseconds, isSameDay } from 'date-fns'
import type { ChatMessage, Reminder } from '../model'
import { dayLabel, readTime } from './chatFormat'

/** Two messages closer than this (same sender, same day) are drawn as one run. */
export const GROUPING_WINDOW_MS = 5 * 60_000

export type ThreadItemKind = 'appointment' | 'reminder' | 'bubble'

export interface ThreadItem {
  message: ChatMessage
  /** The label of a day divider drawn above the message, or null. */
  divider: string | null
  /** Drawn close under its predecessor. */
  grouped: boolean
  fromClinic: boolean
  /** The customer's avatar is drawn beside this message (last of a run). */
  showAvatar: boolean
  kind: ThreadItemKind
  appointment?: Appointment
  reminder?: Reminder
}

function close(a: ChatMessage, b: ChatMessage): boolean {
  if (a.senderType !== b.senderType) return false
  const first = readTime(a.createdAt)
  const second = readTime(b.createdAt)
  if (first === null || second === null || !isSameDay(first, second)) return false
  return Math.abs(differenceInMilliseconds(second, first)) < GROUPING_WINDOW_MS
}

/** How each message of a thread is drawn: dividers, runs, avatars and cards whose details are known. */
export function layOutThread(
  messages: readonly ChatMessage[],
  appointments: ReadonlyMap<string, Appointment>,
  reminders: ReadonlyMap<string, Reminder>,
  now: Date,
): ThreadItem[] {
  return messages.map((message, index) => {
    const previous = index > 0 ? messages[index - 1] : undefined
    const next = messages[index + 1]
    const time = readTime(message.createdAt)
    const previousTime = previous ? readTime(previous.createdAt) : null
    const newDay = previous === undefined || time === null || previousTime === null || !isSameDay(time, previousTime)
    const fromClinic = message.senderType === 'PROVIDER'
    const appointment = message.messageType === 'APPOINTMENT_CARD' && message.refId ? appointments.get(message.refId) : undefined
    const reminder = message.messageType === 'REMINDER_CARD' && message.refId ? reminders.get(message.refId) : undefined
    const kind: ThreadItemKind = appointment ? 'appointment' : reminder ? 'reminder' : 'bubble'
    return {
      message,
      divider: newDay && time !== null ? dayLabel(time, now) : null,
      grouped: previous !== undefined && close(previous, message),
      fromClinic,
      showAvatar: !fromClinic && (next === undefined || !close(message, next)),
      kind,
      ...(appointment ? { appointment } : {}),
      ...(reminder ? { reminder } : {}),
    }
  })
}

/** The names of an appointment's services joined by " + ", else its single service, else "Lịch hẹn". */
export function appointmentTitle(appointment: Appointment): string {
  const names = (appointment.services ?? []).map((service) => service.name ?? '').filter((name) => name !== '')
  if (names.length > 0) return names.join(' + ')
  return appointment.service?.name || 'Lịch hẹn'
}

/** The card references of `messages` whose details are not cached yet. */
export function missingCardRefs(
  messages: readonly ChatMessage[],
  appointments: ReadonlyMap<string, unknown>,
  reminders: ReadonlyMap<string, unknown>,
): { appointmentIds: string[]; reminderIds: string[] } {
  const appointmentIds = new Set<string>()
  const reminderIds = new Set<string>()
  for (const message of messages) {
    if (!message.refId) continue
    if (message.messageType === 'APPOINTMENT_CARD' && !appointments.has(message.refId)) appointmentIds.add(message.refId)
    if (message.messageType === 'REMINDER_CARD' && !reminders.has(message.refId)) reminderIds.add(message.refId)
  }
  return { appointmentIds: [...appointmentIds], reminderIds: [...reminderIds] }
}

/** The next appointment: the earliest pending or confirmed one. */
export function nextAppointment(appointments: readonly Appointment[]): Appointment | null {
  const open = appointments.filter((appointment) => appointment.status === 'PENDING' || appointment.status === 'CONFIRMED')
  open.sort((a, b) => (readTime(a.requestedAt)?.getTime() ?? Infinity) - (readTime(b.requestedAt)?.getTime() ?? Infinity))
  return open[0] ?? null
}
