import { endOfDay, startOfDay, subDays } from 'date-fns'
import type { DateRangeValue } from '@ui'

/** The look-up's default range: the last 30 days up to now. */
export function defaultRange(now: Date = new Date()): DateRangeValue {
  return [subDays(now, 30), now]
}

export interface RecordListFilter {
  customerId: string | null
  petId: string | null
  range: DateRangeValue
  page: number
  pageSize: number
}

/** The query of the record list, or null when neither a customer nor a pet is chosen. */
export function recordListQuery(filter: RecordListFilter): Record<string, string | number> | null {
  if (!filter.customerId && !filter.petId) return null
  const [from, to] = filter.range
  const query: Record<string, string | number> = { page: Math.max(0, filter.page - 1), size: filter.pageSize }
  if (from instanceof Date && !Number.isNaN(from.getTime())) query.dateFrom = startOfDay(from).toISOString()
  if (to instanceof Date && !Number.isNaN(to.getTime())) query.dateTo = endOfDay(to).toISOString()
  if (filter.customerId) query.customerId = filter.customerId
  if (filter.petId) query.petId = filter.petId
  return query
}
