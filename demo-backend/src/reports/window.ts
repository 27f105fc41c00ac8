/** How many calendar months the reports cover, the current one included. */
export const REPORT_MONTHS = 6

export interface ReportMonth {
  /** "2026-03" */
  month: string
  /** First instant of the month (local time), epoch milliseconds. */
  start: number
}

function monthKey(date: Date): string {
  return `${date.getFullYear()}-${String(date.getMonth() + 1).padStart(2, '0')}`
}

/** The months of the window, oldest first: the current month and the five before it. */
export function reportMonths(now: number): ReportMonth[] {
  const today = new Date(now)
  return Array.from({ length: REPORT_MONTHS }, (_, index) => {
    const start = new Date(today.getFullYear(), today.getMonth() - (REPORT_MONTHS - 1 - index), 1)
    return { month: monthKey(start), start: start.getTime() }
  })
}

/** The month key of an instant, or undefined when it falls outside the window (before it or after `now`). */
export function monthInWindow(months: readonly ReportMonth[], time: number, now: number): string | undefined {
  const first = months[0]
  if (first === undefined || time < first.start || time > now) return undefined
  return monthKey(new Date(time))
}
