import { endOfDay, startOfDay, subDays } from 'date-fns'

/** How many appointments each dashboard request may bring back. */
export const DASHBOARD_LIMITS = {
  today: 50,
  pending: 1,
  sevenDays: 200,
  topServicesOneDay: 100,
  topServicesThirtyDays: 500,
  customers: 100,
} as const

export interface AppointmentRangeQuery {
  dateFrom: string
  dateTo: string
  size: number
}

export interface PendingCountQuery {
  status: 'PENDING'
  size: number
}

/** From the start of the day `days − 1` days before `now` to the end of today, as ISO 8601 instants. */
export function lastDaysRange(days: number, now: Date): Pick<AppointmentRangeQuery, 'dateFrom' | 'dateTo'> {
  return {
    dateFrom: startOfDay(subDays(now, days - 1)).toISOString(),
    dateTo: endOfDay(now).toISOString(),
  }
}

/** Today's appointments for the timeline and the stat cards. */
export function todayQuery(now: Date): AppointmentRangeQuery {
  return { ...lastDaysRange(1, now), size: DASHBOARD_LIMITS.today }
}

/** Only `totalElements` is read: one record is enough. */
export function pendingCountQuery(): PendingCountQuery {
  return { status: 'PENDING', size: DASHBOARD_LIMITS.pending }
}

/** Six days ago to today, for the chart and the first top-services figures. */
export function sevenDaysQuery(now: Date): AppointmentRangeQuery {
  return { ...lastDaysRange(7, now), size: DASHBOARD_LIMITS.sevenDays }
}

/** The customers whose pets may need watching. */
export function watchedPetsCustomerQuery(): { size: number } {
  return { size: DASHBOARD_LIMITS.customers }
}
