/** Calendar helpers of the date pickers. Dates are local calendar days (local midnight). */
export type DateRangeValue = [Date | null, Date | null]

export const WEEKDAY_HEADS = ['CN', 'T2', 'T3', 'T4', 'T5', 'T6', 'T7'] as const

export function startOfDay(date: Date): Date {
  return new Date(date.getFullYear(), date.getMonth(), date.getDate())
}

export function isSameDay(a: Date | null | undefined, b: Date | null | undefined): boolean {
  return !!a && !!b && a.getFullYear() === b.getFullYear() && a.getMonth() === b.getMonth() && a.getDate() === b.getDate()
}

export function compareDays(a: Date, b: Date): number {
  return startOfDay(a).getTime() - startOfDay(b).getTime()
}

function pad2(n: number): string {
  return String(n).padStart(2, '0')
}

/** DD/MM/YYYY. */
export function formatDay(date: Date): string {
  return `${pad2(date.getDate())}/${pad2(date.getMonth() + 1)}/${date.getFullYear()}`
}

export function formatSingleLabel(value: Date | null | undefined): string {
  return value ? formatDay(value) : 'Chọn ngày'
}

export function formatRangeLabel(value: DateRangeValue | null | undefined): string {
  const [start, end] = value ?? [null, null]
  if (start && end) return `${formatDay(start)} - ${formatDay(end)}`
  if (start) return formatDay(start)
  return 'Chọn khoảng ngày'
}

export interface MonthCursor {
  year: number
  /** 0-based month. */
  month: number
}

export function monthTitle(cursor: MonthCursor): string {
  return `Tháng ${cursor.month + 1}, ${cursor.year}`
}

export function shiftMonth(cursor: MonthCursor, delta: number): MonthCursor {
  const date = new Date(cursor.year, cursor.month + delta, 1)
  return { year: date.getFullYear(), month: date.getMonth() }
}

export function monthOf(date: Date): MonthCursor {
  return { year: date.getFullYear(), month: date.getMonth() }
}

/** Cells of a month grid starting on Sunday: null for the blanks before day 1. */
export function monthCells(cursor: MonthCursor): Array<Date | null> {
  const first = new Date(cursor.year, cursor.month, 1)
  const dayCount = new Date(cursor.year, cursor.month + 1, 0).getDate()
  const cells: Array<Date | null> = Array.from({ length: first.getDay() }, () => null)
  for (let day = 1; day <= dayCount; day += 1) cells.push(new Date(cursor.year, cursor.month, day))
  return cells
}

/**
 * Next range after a click on `day`: a new start when nothing or a full range is set;
 * an earlier day swaps into the start; otherwise the day becomes the end.
 */
export function nextRangeSelection(current: DateRangeValue | null | undefined, day: Date): DateRangeValue {
  const clicked = startOfDay(day)
  const [start, end] = current ?? [null, null]
  if (!start || (start && end)) return [clicked, null]
  if (compareDays(clicked, start) < 0) return [clicked, startOfDay(start)]
  return [startOfDay(start), clicked]
}

export function isBeforeMin(day: Date, minDate: Date | null | undefined): boolean {
  return !!minDate && compareDays(day, minDate) < 0
}

export type DayLook = 'disabled' | 'selected' | 'inRange' | 'today' | 'plain'

/** Look of a day cell, in order of precedence. */
export function dayLook(
  day: Date,
  selection: { single?: Date | null; range?: DateRangeValue | null },
  minDate: Date | null | undefined,
  today: Date,
): DayLook {
  if (isBeforeMin(day, minDate)) return 'disabled'
  const [start, end] = selection.range ?? [null, null]
  if (isSameDay(day, selection.single) || isSameDay(day, start) || isSameDay(day, end)) return 'selected'
  if (start && end && compareDays(day, start) > 0 && compareDays(day, end) < 0) return 'inRange'
  if (isSameDay(day, today)) return 'today'
  return 'plain'
}

/** Month to show when the panel opens: the selected date, else the range start, else its end, else `fallback`. */
export function monthToShow(
  value: Date | DateRangeValue | null | undefined,
  fallback: MonthCursor,
): MonthCursor {
  if (value instanceof Date) return monthOf(value)
  if (Array.isArray(value)) {
    const anchor = value[0] ?? value[1]
    if (anchor) return monthOf(anchor)
  }
  return fallback
}
