import * as v from 'valibot'

const count = v.fallback(v.nullish(v.number()), undefined)

/** The parts of the reminder summary the dashboard reads. */
const reminderSummarySchema = v.object({
  overdue: count,
  /** Change of overdue reminders against the previous week, in percent. */
  overdueDeltaPercent: count,
  /** Reminders due within seven days. */
  dueSoon: count,
})

export interface ReminderFigures {
  overdue: number
  overdueDeltaPercent: number | undefined
  dueSoon: number
}

/** The summary's figures; a missing or unreadable summary counts as none (zeros, no trend). */
export function readReminderFigures(summary: unknown): ReminderFigures {
  const result = v.safeParse(reminderSummarySchema, summary)
  const read = result.success ? result.output : {}
  return {
    overdue: read.overdue ?? 0,
    overdueDeltaPercent: read.overdueDeltaPercent ?? undefined,
    dueSoon: read.dueSoon ?? 0,
  }
}

/** Unread messages over all conversations: the sum of `unreadCount`, 0 where absent or unreadable. */
export function unreadMessageCount(conversations: unknown): number {
  if (!Array.isArray(conversations)) return 0
  return conversations.reduce<number>((sum, conversation: unknown) => {
    const unread =
      conversation !== null && typeof conversation === 'object'
        ? (conversation as { unreadCount?: unknown }).unreadCount
        : undefined
    return typeof unread === 'number' && Number.isFinite(unread) ? sum + unread : sum
  }, 0)
}
