import { toMinutesOfDay, type WeekSchedule } from './schedule'

/** One business-hours range in the calendar's terms (days 0 Sunday … 6 Saturday). */
export interface BusinessHoursRange {
  daysOfWeek: number[]
  startTime: string
  endTime: string
}

function clock(minutes: number): string {
  const hours = Math.floor(minutes / 60)
  return `${String(hours).padStart(2, '0')}:${String(minutes % 60).padStart(2, '0')}`
}

/**
 * The calendar's business hours from the week: per open day with readable opening and closing
 * times, opening to closing, or opening to lunch and lunch to closing when both lunch times are
 * readable. Ranges that would be empty are left out.
 */
export function businessHours(schedule: WeekSchedule | null | undefined): BusinessHoursRange[] {
  const ranges: BusinessHoursRange[] = []
  for (const day of schedule ?? []) {
    if (day.isClosed) continue
    const open = toMinutesOfDay(day.openTime)
    const close = toMinutesOfDay(day.closeTime)
    if (open === undefined || close === undefined) continue
    const lunchStart = toMinutesOfDay(day.lunchStart)
    const lunchEnd = toMinutesOfDay(day.lunchEnd)
    const spans: [number, number][] =
      lunchStart !== undefined && lunchEnd !== undefined
        ? [
            [open, lunchStart],
            [lunchEnd, close],
          ]
        : [[open, close]]
    const calendarDay = day.dayOfWeek % 7
    for (const [start, end] of spans) {
      if (end > start) ranges.push({ daysOfWeek: [calendarDay], startTime: clock(start), endTime: clock(end) })
    }
  }
  return ranges
}

export interface CalendarTimeBounds {
  /** First visible time, "HH:00:00". */
  slotMinTime: string
  /** Last visible time, "HH:00:00". */
  slotMaxTime: string
}

const wholeHour = (hours: number): string => `${String(hours).padStart(2, '0')}:00:00`

/**
 * The grid's visible hours from the clinic's overall opening and closing: the opening cut down to
 * its hour, the closing raised to the next whole hour; 07:00 and 19:00 when absent or unreadable.
 */
export function calendarTimeBounds(
  workingHoursStart: string | null | undefined,
  workingHoursEnd: string | null | undefined,
): CalendarTimeBounds {
  const start = toMinutesOfDay(workingHoursStart)
  const end = toMinutesOfDay(workingHoursEnd)
  return {
    slotMinTime: start === undefined ? '07:00:00' : wholeHour(Math.floor(start / 60)),
    slotMaxTime: end === undefined ? '19:00:00' : wholeHour(Math.ceil(end / 60)),
  }
}
