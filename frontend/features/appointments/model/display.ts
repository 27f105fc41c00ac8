import { format, isValid, parseISO } from 'date-fns'
import { vi } from 'date-fns/locale/vi'

/** A date or an ISO 8601 text, read in the device's time zone; undefined when unreadable. */
export type DateInput = Date | string | null | undefined

export function toDate(value: DateInput): Date | undefined {
  if (value === null || value === undefined || value === '') return undefined
  const date = typeof value === 'string' ? parseISO(value) : value
  return isValid(date) ? date : undefined
}

function formatted(value: DateInput, pattern: string): string {
  const date = toDate(value)
  return date ? format(date, pattern, { locale: vi }) : ''
}

/** 24-hour "HH:mm" (08:05); empty for a missing or unreadable date. */
export function formatTime(value: DateInput): string {
  return formatted(value, 'HH:mm')
}

/** "DD/MM/YYYY"; empty for a missing or unreadable date. */
export function formatDate(value: DateInput): string {
  return formatted(value, 'dd/MM/yyyy')
}

/** Weekday name, ", ", then the date ("Chủ Nhật, 05/01/2025"); empty for a missing or unreadable date. */
export function formatLongDate(value: DateInput): string {
  return formatted(value, 'EEEE, dd/MM/yyyy')
}

/** "DD/MM" as the dashboard's chart writes a day. */
export function formatDayMonth(value: DateInput): string {
  return formatted(value, 'dd/MM')
}
