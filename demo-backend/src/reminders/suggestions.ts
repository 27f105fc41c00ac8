import { effectiveTime, type StoredAppointment } from '../appointments/model.ts'
import { foldForSearch } from '../http/text.ts'
import type { SeedData } from '../seed/index.ts'
import type { ReminderType } from './model.ts'
import { REMINDER_TYPE_LABELS } from './summary.ts'

const DAY_MS = 24 * 3600_000

/** How long after a visit of each kind the next one is due, in days. */
export const REPEAT_INTERVAL_DAYS: Partial<Record<ReminderType, number>> = {
  VACCINE: 365,
  CHECKUP: 120,
  DEWORM: 90,
}

/** Suggestions reach this many days ahead and this many days back. */
export const SUGGEST_AHEAD_DAYS = 30
export const SUGGEST_OVERDUE_DAYS = 60

export interface ReminderSuggestion {
  petId: string
  petName: string
  petSpecies: string
  petAvatarUrl: string | null
  customerName: string
  type: ReminderType
  typeLabel: string
  lastVisitDate: string
  lastTitle: string | null
  suggestedDueDate: string
  daysUntilDue: number
  overdue: boolean
}

/** The kinds of care a completed visit stands for, from its service lines. */
export function visitKinds(appointment: Pick<StoredAppointment, 'services' | 'service'>): ReminderType[] {
  const lines = appointment.services.length > 0 ? appointment.services : appointment.service ? [appointment.service] : []
  const kinds = new Set<ReminderType>()
  for (const line of lines) {
    const name = foldForSearch(line.name ?? '')
    if (line.category === 'VACCINE' || name.includes('tiem phong') || name.includes('vaccine')) kinds.add('VACCINE')
    if (line.category === 'CHECKUP') kinds.add('CHECKUP')
    if (name.includes('giun')) kinds.add('DEWORM')
  }
  return [...kinds]
}

function localDayStart(time: number): number {
  const day = new Date(time)
  return new Date(day.getFullYear(), day.getMonth(), day.getDate()).getTime()
}

/**
 * Pets whose next vaccination, check-up or deworming, counted from their last such visit at the
 * clinic, falls within the coming 30 days or the past 60 — unless an open reminder of that kind
 * already exists for the pet. Soonest (most overdue) first.
 */
export function reminderSuggestions(data: SeedData, providerId: string, now: number): ReminderSuggestion[] {
  const latest = new Map<string, { appointment: StoredAppointment; type: ReminderType; at: number }>()
  for (const appointment of data.appointments) {
    if (appointment.providerId !== providerId || appointment.status !== 'COMPLETED') continue
    const at = Date.parse(effectiveTime(appointment))
    if (at > now) continue
    for (const type of visitKinds(appointment)) {
      const key = `${appointment.petId}|${type}`
      const known = latest.get(key)
      if (known === undefined || known.at < at) latest.set(key, { appointment, type, at })
    }
  }
  const today = localDayStart(now)
  const suggestions: ReminderSuggestion[] = []
  for (const { appointment, type, at } of latest.values()) {
    const interval = REPEAT_INTERVAL_DAYS[type]
    if (interval === undefined) continue
    const due = at + interval * DAY_MS
    const daysUntilDue = Math.round((localDayStart(due) - today) / DAY_MS)
    if (daysUntilDue > SUGGEST_AHEAD_DAYS || daysUntilDue < -SUGGEST_OVERDUE_DAYS) continue
    const covered = data.reminders.some(
      (reminder) =>
        reminder.providerId === providerId && reminder.petId === appointment.petId && reminder.type === type && reminder.status === 'ACTIVE',
    )
    if (covered) continue
    const customer = data.customers.find((candidate) => candidate.id === appointment.customerId)
    const pet = customer?.pets.find((candidate) => candidate.id === appointment.petId)
    if (customer === undefined || pet === undefined) continue
    const lines = appointment.services.length > 0 ? appointment.services : appointment.service ? [appointment.service] : []
    const names = lines.map((line) => line.name).filter((name): name is string => typeof name === 'string' && name !== '')
    suggestions.push({
      petId: pet.id,
      petName: pet.name,
      petSpecies: pet.species,
      petAvatarUrl: pet.avatarUrl,
      customerName: customer.fullName,
      type,
      typeLabel: REMINDER_TYPE_LABELS[type],
      lastVisitDate: new Date(at).toISOString(),
      lastTitle: names.length > 0 ? names.join(', ') : null,
      suggestedDueDate: new Date(due).toISOString(),
      daysUntilDue,
      overdue: daysUntilDue < 0,
    })
  }
  return suggestions.sort((a, b) => a.daysUntilDue - b.daysUntilDue || a.petName.localeCompare(b.petName, 'vi'))
}
