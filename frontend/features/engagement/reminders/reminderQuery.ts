/** The filters of the reminder list as the screen holds them. */
export interface ReminderFilters {
  page: number
  pageSize: number
  type: string
  status: string
  search: string
  dateRange: [Date | null, Date | null]
}

export interface ReminderListQuery {
  page: number
  size: number
  type?: string
  status?: string
  search?: string
  dateFrom?: string
  dateTo?: string
}

function startOfLocalDay(day: Date): Date {
  return new Date(day.getFullYear(), day.getMonth(), day.getDate(), 0, 0, 0, 0)
}

function endOfLocalDay(day: Date): Date {
  return new Date(day.getFullYear(), day.getMonth(), day.getDate(), 23, 59, 59, 999)
}

/** The list request: pages from 0, filters only when set, a date range from the first day's start to the last day's end. */
export function reminderListQuery(filters: ReminderFilters): ReminderListQuery {
  const query: ReminderListQuery = { page: Math.max(0, filters.page - 1), size: filters.pageSize }
  if (filters.type) query.type = filters.type
  if (filters.status) query.status = filters.status
  const search = filters.search.trim()
  if (search) query.search = search
  const [from, to] = filters.dateRange
  if (from) {
    query.dateFrom = startOfLocalDay(from).toISOString()
    query.dateTo = endOfLocalDay(to ?? from).toISOString()
  }
  return query
}
