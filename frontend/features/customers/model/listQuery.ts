/** The customers list's filters as the screen keeps them. */
export interface CustomerListFilters {
  keyword: string
  /** "" all, "false" activated only, "true" unclaimed only. */
  status: string
  /** 1-based. */
  page: number
  pageSize: number
}

export interface CustomerListQuery {
  search?: string
  unclaimedOnly?: boolean
  page: number
  size: number
}

/** The list call's query: the trimmed keyword (none when empty), the activation filter, the 0-based page. */
export function customerListQuery(filters: CustomerListFilters): CustomerListQuery {
  const query: CustomerListQuery = { page: filters.page - 1, size: filters.pageSize }
  const search = filters.keyword.trim()
  if (search !== '') query.search = search
  if (filters.status === 'true') query.unclaimedOnly = true
  else if (filters.status === 'false') query.unclaimedOnly = false
  return query
}
