import { addDays, addMonths, endOfDay, format, isSameMonth, startOfDay, startOfWeek, subMonths } from 'date-fns'
import { formatLongDate } from '../model'

/** How the calendar tab shows its anchor date. */
export type CalendarMode = 'day' | 'week'

/** The list tab's date filter: start and end day, either may be empty. */
export type DateRangeFilter = [Date | null, Date | null]

/** The filters of the list tab, as the board keeps them (page counted from 1). */
export interface ListFilters {
  status: string
  customerId: string
  petId: string
  dateRange: DateRangeFilter
  page: number
  pageSize: number
}

/** Query of the appointments call; dates go out as ISO 8601 instants. */
export interface AppointmentListQuery {
  dateFrom: string
  dateTo: string
  status?: string
  customerId?: string
  petId?: string
  page: number
  size: number
}

/** The calendar asks for at most this many appointments per day or week. */
export const CALENDAR_PAGE_SIZE = 200

/** The list's initial date filter: from now to a week later. */
export function defaultDateRange(now: Date): DateRangeFilter {
  return [now, addDays(now, 7)]
}

/** A usable date, or null for a missing or unreadable one (a stored filter may hold anything). */
function usableDate(value: Date | null | undefined): Date | null {
  return value instanceof Date && !Number.isNaN(value.getTime()) ? value : null
}

/**
 * The list tab's query: the range from the start day's first to the end day's last millisecond;
 * a missing start is three months before now, a missing end three months after now. Empty filters
 * are left out; the page goes out counted from 0.
 */
export function listQuery(filters: ListFilters, now: Date): AppointmentListQuery {
  const start = usableDate(filters.dateRange[0])
  const end = usableDate(filters.dateRange[1])
  const query: AppointmentListQuery = {
    dateFrom: startOfDay(start ?? subMonths(now, 3)).toISOString(),
    dateTo: endOfDay(end ?? addMonths(now, 3)).toISOString(),
    page: Math.max(0, filters.page - 1),
    size: filters.pageSize,
  }
  if (filters.status) query.status = filters.status
  if (filters.customerId) query.customerId = filters.customerId
  if (filters.petId) query.petId = filters.petId
  return query
}

/** The days the calendar shows: the anchor day, or its week from Monday to Sunday. */
export function calendarRange(mode: CalendarMode, anchor: Date): { from: Date; to: Date } {
  if (mode === 'day') return { from: startOfDay(anchor), to: endOfDay(anchor) }
  const monday = startOfWeek(anchor, { weekStartsOn: 1 })
  return { from: monday, to: endOfDay(addDays(monday, 6)) }
}

/** The calendar tab's query: its whole range, first page of at most 200, no list filters. */
export function calendarQuery(mode: CalendarMode, anchor: Date): AppointmentListQuery {
  const { from, to } = calendarRange(mode, anchor)
  return { dateFrom: from.toISOString(), dateTo: to.toISOString(), page: 0, size: CALENDAR_PAGE_SIZE }
}

/**
 * The range label beside the calendar controls: the long date in day mode; in week mode
 * "DD – DD/MM/YYYY" within one month, else "DD/MM – DD/MM/YYYY" (the year of the Sunday).
 */
export function calendarRangeLabel(mode: CalendarMode, anchor: Date): string {
  if (mode === 'day') return formatLongDate(anchor)
  const { from, to } = calendarRange(mode, anchor)
  const first = isSameMonth(from, to) ? format(from, 'dd') : format(from, 'dd/MM')
  return `${first} – ${format(to, 'dd/MM/yyyy')}`
}

/** The anchor moved one step back (-1) or forward (+1): a day, or seven days in week mode. */
export function shiftAnchor(mode: CalendarMode, anchor: Date, direction: -1 | 1): Date {
  return addDays(anchor, direction * (mode === 'week' ? 7 : 1))
}
