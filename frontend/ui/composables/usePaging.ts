import { ref } from 'vue'

export interface PagingOptions {
  /** @default 1 */
  initialPage?: number
  /** @default 10 */
  initialPageSize?: number
  /** Called after every change, to reload (or re-cut) the page. */
  onChange?: (page: number, pageSize: number) => void
}

/**
 * Page and page size kept by a screen that pages its list: a new page size
 * goes back to page 1. Bind to `AppTable`/`AppPagination` events.
 */
export function usePaging(options: PagingOptions = {}) {
  const page = ref(options.initialPage ?? 1)
  const pageSize = ref(options.initialPageSize ?? 10)

  function setPage(next: number): void {
    page.value = next
    options.onChange?.(page.value, pageSize.value)
  }

  function setPageSize(next: number): void {
    pageSize.value = next
    page.value = 1
    options.onChange?.(page.value, pageSize.value)
  }

  return { page, pageSize, setPage, setPageSize }
}
