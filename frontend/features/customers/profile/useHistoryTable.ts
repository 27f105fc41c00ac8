import { ref, shallowRef } from 'vue'
import { fetchPageWithin } from '@ui'
import type { ListPage } from '../model'

/**
 * One paged history table of the selected pet. Only the load started last may fill the rows,
 * so a late answer for a previously selected pet cannot replace the current one.
 */
export function useHistoryTable<T>(fetchPage: (petId: string, page: number, size: number) => Promise<ListPage<T>>, what: string) {
  const items = shallowRef<T[]>([])
  const total = ref(0)
  const loading = ref(false)
  const page = ref(1)
  const pageSize = ref(10)
  let petId: string | undefined
  let latest = 0

  async function load(): Promise<void> {
    const ticket = ++latest
    if (petId === undefined) {
      items.value = []
      total.value = 0
      loading.value = false
      return
    }
    loading.value = true
    const shownPet = petId
    try {
      const shown = await fetchPageWithin(page.value, pageSize.value, (asked) => fetchPage(shownPet, asked - 1, pageSize.value))
      if (ticket !== latest) return
      items.value = shown.answer.items
      total.value = shown.answer.totalElements
      page.value = shown.page
    } catch (error) {
      if (ticket !== latest) return
      console.error(`Load ${what} failed:`, error)
      items.value = []
      total.value = 0
    } finally {
      if (ticket === latest) loading.value = false
    }
  }

  /** Shows the pet's history from page 1; no pet empties the table. */
  function showPet(id: string | undefined): Promise<void> {
    petId = id
    page.value = 1
    return load()
  }

  function setPage(next: number): Promise<void> {
    page.value = next
    return load()
  }

  function setPageSize(size: number): Promise<void> {
    pageSize.value = size
    page.value = 1
    return load()
  }

  return { items, total, loading, page, pageSize, showPet, setPage, setPageSize }
}

export type HistoryTable<T> = ReturnType<typeof useHistoryTable<T>>
