import { onScopeDispose, ref, shallowRef } from 'vue'
import { unreadableCount, usePersistedFilters } from '@core'
import { fetchPageWithin, SnackbarQueue } from '@ui'
import { useCustomerRepository } from '../api/customerRepository'
import { customerListQuery, type Customer } from '../model'

export const SEARCH_DELAY_MS = 400
const LOAD_FAILED = 'Không thể tải danh sách khách hàng'

/**
 * State and loads of the customers list. Page, page size, search text and activation filter
 * are kept in session storage under "customers" and restored before the first load; changes
 * come in through the `set…` functions, which make the loads they need.
 */
export function useCustomerList() {
  const repository = useCustomerRepository()

  const currentPage = ref(1)
  const pageSize = ref(10)
  const filterKeyword = ref('')
  const filterStatus = ref('')
  usePersistedFilters('customers', { currentPage, pageSize, filterKeyword, filterStatus })
  repairRestoredFilters()

  const customers = shallowRef<Customer[]>([])
  const total = ref(0)
  /** Customers of the page left out because they could not be read. */
  const unreadable = ref(0)
  const loading = ref(false)

  function repairRestoredFilters(): void {
    const page = Number(currentPage.value)
    currentPage.value = Number.isInteger(page) && page >= 1 ? page : 1
    const size = Number(pageSize.value)
    pageSize.value = Number.isInteger(size) && size >= 1 && size <= 100 ? size : 10
    if (typeof filterKeyword.value !== 'string') filterKeyword.value = ''
    if (!['', 'true', 'false'].includes(filterStatus.value)) filterStatus.value = ''
  }

  // Loads are not cancelled; only the one started last may set the rows.
  let latestLoad = 0

  async function load(): Promise<void> {
    const ticket = ++latestLoad
    loading.value = true
    const filters = { keyword: filterKeyword.value, status: filterStatus.value, pageSize: pageSize.value }
    try {
      const shown = await fetchPageWithin(currentPage.value, pageSize.value, (page) =>
        repository.getProviderCustomers({ ...customerListQuery({ ...filters, page }) }),
      )
      if (ticket !== latestLoad) return
      customers.value = shown.answer.items
      total.value = shown.answer.totalElements
      currentPage.value = shown.page
      unreadable.value = unreadableCount(shown.answer)
    } catch (error) {
      if (ticket !== latestLoad) return
      console.error('Load customers failed:', error)
      SnackbarQueue.error(LOAD_FAILED)
    } finally {
      if (ticket === latestLoad) loading.value = false
    }
  }

  let searchTimer: ReturnType<typeof setTimeout> | undefined
  function cancelSearchTimer(): void {
    if (searchTimer !== undefined) clearTimeout(searchTimer)
    searchTimer = undefined
  }
  onScopeDispose(cancelSearchTimer)

  /** Every keystroke restarts the timer; when it runs out the list goes back to page 1 and loads. */
  function setKeyword(keyword: string): void {
    filterKeyword.value = keyword
    cancelSearchTimer()
    searchTimer = setTimeout(() => {
      searchTimer = undefined
      currentPage.value = 1
      void load()
    }, SEARCH_DELAY_MS)
  }

  function setStatus(status: string): void {
    filterStatus.value = status
    currentPage.value = 1
    void load()
  }

  function setPage(page: number): void {
    currentPage.value = page
    void load()
  }

  function setPageSize(size: number): void {
    pageSize.value = size
    currentPage.value = 1
    void load()
  }

  return {
    currentPage,
    pageSize,
    filterKeyword,
    filterStatus,
    customers,
    total,
    unreadable,
    loading,
    load,
    setKeyword,
    setStatus,
    setPage,
    setPageSize,
  }
}

export type CustomerList = ReturnType<typeof useCustomerList>
