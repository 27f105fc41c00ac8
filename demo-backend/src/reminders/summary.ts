import type { SeedData } from '../seed/index.ts'
import type { ReminderChannel, ReminderType, StoredReminder } from './model.ts'
import { RESEND_COOLDOWN_HOURS } from './rules.ts'

const DAY_MS = 24 * 3600_000

export const REMINDER_TYPE_LABELS: Record<ReminderType, string> = {
  VACCINE: 'Tiêm vaccine',
  CHECKUP: 'Khám định kỳ',
  DEWORM: 'Tẩy giun',
  MEDICINE: 'Nhắc uống thuốc',
  FEEDING: 'Nhắc cho ăn',
  GROOMING: 'Grooming',
  OTHER: 'Khác',
}

export const REMINDER_CHANNEL_LABELS: Record<ReminderChannel, string> = {
  PUSH: 'Thông báo đẩy',
  SMS: 'SMS',
  ZALO: 'Zalo',
  EMAIL: 'Email',
}

export interface Breakdown {
  key: string
  label: string
  count: number
  percent: number
}

export interface ReminderSummary {
  total: number
  dueSoon: number
  overdue: number
  doneThisWeek: number
  totalDeltaPercent: number | null
  dueSoonDeltaPercent: number | null
  overdueDeltaPercent: number | null
  doneThisWeekDeltaPercent: number | null
  byType: Breakdown[]
  byChannel: Breakdown[]
  resendCooldownHours: number
}

/** Change against last week's figure in whole percent; none when last week had nothing to compare with. */
export function deltaPercent(current: number, previous: number): number | null {
  if (previous === 0) return null
  return Math.round(((current - previous) / previous) * 100)
}

function breakdown<K extends string>(keys: K[], labels: Record<K, string>): Breakdown[] {
  const counts = new Map<K, number>()
  for (const key of keys) counts.set(key, (counts.get(key) ?? 0) + 1)
  const sum = keys.length
  return [...counts].map(([key, count]) => ({
    key,
    label: labels[key],
    count,
    percent: sum === 0 ? 0 : Math.round((count / sum) * 100),
  }))
}

/**
 * Figures of the clinic's reminders at `now`: cancelled reminders count nowhere;
 * `dueSoon` are open reminders due within seven days, `overdue` open ones whose
 * due date has passed.
 */
export function reminderSummary(data: SeedData, providerId: string, now: number): ReminderSummary {
  const live = data.reminders.filter((reminder) => reminder.providerId === providerId && reminder.status !== 'CANCELLED')
  const open = live.filter((reminder) => reminder.status === 'ACTIVE')
  const due = (reminder: StoredReminder) => Date.parse(reminder.dueDate)
  const dueSoon = open.filter((reminder) => due(reminder) >= now && due(reminder) <= now + 7 * DAY_MS).length
  const overdue = open.filter((reminder) => due(reminder) < now).length
  const doneThisWeek = live.filter(
    (reminder) => reminder.status === 'DONE' && reminder.doneAt !== null && Date.parse(reminder.doneAt) >= now - 7 * DAY_MS,
  ).length
  const baseline = data.reminderBaselines.find((candidate) => candidate.providerId === providerId)
  return {
    total: live.length,
    dueSoon,
    overdue,
    doneThisWeek,
    totalDeltaPercent: deltaPercent(live.length, baseline?.total ?? 0),
    dueSoonDeltaPercent: deltaPercent(dueSoon, baseline?.dueSoon ?? 0),
    overdueDeltaPercent: deltaPercent(overdue, baseline?.overdue ?? 0),
    doneThisWeekDeltaPercent: deltaPercent(doneThisWeek, baseline?.doneThisWeek ?? 0),
    byType: breakdown(live.map((reminder) => reminder.type), REMINDER_TYPE_LABELS),
    byChannel: breakdown(live.flatMap((reminder) => reminder.channels), REMINDER_CHANNEL_LABELS),
    resendCooldownHours: RESEND_COOLDOWN_HOURS,
  }
}
