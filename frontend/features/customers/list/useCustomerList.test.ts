import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import { SnackbarQueue } from '@ui'

const repository = { getProviderCustomers: vi.fn() }
vi.mock('../api/customerRepository', () => ({ useCustomerRepository: () => repository }))

const { useCustomerList, SEARCH_DELAY_MS } = await import('./useCustomerList')

function mountList() {
  const scope = effectScope()
  const list = scope.run(() => useCustomerList())!
  return { list, scope }
}

describe('customers list state', () => {
  beforeEach(() => {
    sessionStorage.clear()
    vi.clearAllMocks()
    vi.useFakeTimers()
    repository.getProviderCustomers.mockResolvedValue({ items: [{ id: 'c1' }], totalElements: 1 })
  })
  afterEach(() => {
    vi.useRealTimers()
    vi.restoreAllMocks()
  })

  it('loads once for a burst of typing, with the whole text and the first page', async () => {
    const { list, scope } = mountList()
    list.setPage(3)
    await vi.runAllTimersAsync()
    repository.getProviderCustomers.mockClear()
    list.setKeyword('0903')
    await vi.advanceTimersByTimeAsync(SEARCH_DELAY_MS - 100)
    list.setKeyword('0903 1')
    await vi.advanceTimersByTimeAsync(SEARCH_DELAY_MS - 1)
    expect(repository.getProviderCustomers).not.toHaveBeenCalled()
    await vi.advanceTimersByTimeAsync(1)
    expect(repository.getProviderCustomers).toHaveBeenCalledTimes(1)
    expect(repository.getProviderCustomers).toHaveBeenCalledWith({ search: '0903 1', page: 0, size: 10 })
    scope.stop()
  })

  it('keeps its defaults for stored values it cannot read', async () => {
    sessionStorage.setItem('filters:v2:customers', JSON.stringify({ currentPage: { __isDate: true, iso: 'x' }, pageSize: 'many', filterKeyword: 12, filterStatus: null }))
    const { list, scope } = mountList()
    await list.load()
    expect(repository.getProviderCustomers).toHaveBeenCalledWith({ page: 0, size: 10 })
    expect(list.filterKeyword.value).toBe('')
    scope.stop()
  })

  it('restores a stored keyword without starting the search timer, and the first load uses it', async () => {
    sessionStorage.setItem('filters:v2:customers', JSON.stringify({ currentPage: 2, pageSize: 20, filterKeyword: 'an', filterStatus: 'true' }))
    const { list, scope } = mountList()
    expect(list.filterKeyword.value).toBe('an')
    await vi.advanceTimersByTimeAsync(SEARCH_DELAY_MS * 2)
    expect(repository.getProviderCustomers).not.toHaveBeenCalled()
    await list.load()
    expect(repository.getProviderCustomers).toHaveBeenCalledWith({ search: 'an', unclaimedOnly: true, page: 1, size: 20 })
    scope.stop()
  })

  it('a stored page past the end lands on the last page that has rows', async () => {
    sessionStorage.setItem('filters:v2:customers', JSON.stringify({ currentPage: 3, pageSize: 10, filterKeyword: '', filterStatus: '' }))
    repository.getProviderCustomers.mockImplementation(async ({ page }: { page: number }) =>
      page === 0 ? { items: [{ id: 'c1' }, { id: 'c2' }, { id: 'c3' }], totalElements: 3 } : { items: [], totalElements: 3 },
    )
    const { list, scope } = mountList()
    await list.load()
    expect(repository.getProviderCustomers.mock.calls.map(([query]) => query.page)).toEqual([2, 0])
    expect(list.currentPage.value).toBe(1)
    expect(list.customers.value).toHaveLength(3)
    scope.stop()
  })

  it('goes back to page 1 on a status change and keeps the rows after a failed load', async () => {
    const { list, scope } = mountList()
    await list.load()
    list.setPage(2)
    await vi.runAllTimersAsync()
    const error = vi.spyOn(SnackbarQueue, 'error').mockImplementation(() => 0)
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    repository.getProviderCustomers.mockRejectedValueOnce(new Error('GET /customers 500'))
    list.setStatus('false')
    await vi.runAllTimersAsync()
    expect(repository.getProviderCustomers).toHaveBeenLastCalledWith({ unclaimedOnly: false, page: 0, size: 10 })
    expect(error).toHaveBeenCalledWith('Không thể tải danh sách khách hàng')
    expect(list.customers.value).toEqual([{ id: 'c1' }])
    expect(list.currentPage.value).toBe(1)
    scope.stop()
  })

  it('stores the filters under "customers"', async () => {
    const { list, scope } = mountList()
    list.setStatus('true')
    await vi.runAllTimersAsync()
    expect(JSON.parse(sessionStorage.getItem('filters:v2:customers') ?? '{}')).toMatchObject({ filterStatus: 'true', currentPage: 1 })
    scope.stop()
  })
})
