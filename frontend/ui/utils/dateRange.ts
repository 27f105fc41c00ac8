/** Calendar helpers of the date pickers. Dates are local calendar days (local midnight). */
import {
  addMonths,
  differenceInCalendarDays,
  eachDayOfInterval,
  endOfMonth,
  format,
  getDay,
  isSameDay as sameCalendarDay,
  startOfDay as midnightOf,
  startOfMonth,
} from 'date-fns'

export type DateRangeValue = [Date | null, Date | null]

export const WEEKDAY_HEADS = ['CN', 'T2', 'T3', 'T4', 'T5', 'T6', 'T7'] as const

export function startOfDay(date: Date): Date {
  return midnightOf(date)
}

export function isSameDay(a: Date | null | undefined, b: Date | null | undefined): boolean {
  return !!a && !!b && sameCalendarDay(a, b)
}

/** Negative when `a` is an earlier calendar day than `b`, 0 on the same day. */
export function compareDays(a: Date, b: Date): number {
  return differenceInCalendarDays(a, b)
}

/** DD/MM/YYYY. */
export function formatDay(date: Date): string {
  return format(date, 'dd/MM/yyyy')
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

function firstOf(cursor: MonthCursor): Date {
  return new Date(cursor.year, cursor.month, 1)
}

export function monthTitle(cursor: MonthCursor): string {
  return format(firstOf(cursor), "'Tháng' M, yyyy")
}

export function shiftMonth(cursor: MonthCursor, delta: number): MonthCursor {
  return monthOf(addMonths(firstOf(cursor), delta))
}

export function monthOf(date: Date): MonthCursor {
  return { year: date.getFullYear(), month: date.getMonth() }
}

/** Cells of a month grid starting on Sunday: null for the blanks before day 1. */
export function monthCells(cursor: MonthCursor): Array<Date | null> {
  const first = startOfMonth(firstOf(cursor))
  const blanks: Array<Date | null> = Array.from({ length: getDay(first) }, () => null)
  return [...blanks, ...eachDayOfInterval({ start: first, end: endOfMonth(first) })]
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
