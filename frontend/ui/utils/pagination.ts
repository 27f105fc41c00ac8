/** Pager arithmetic; pages are counted from 1. */
export function pageCount(total: number, pageSize: number): number {
  if (pageSize <= 0) return 1
  return Math.max(1, Math.ceil(total / pageSize))
}

export function pageRangeText(page: number, pageSize: number, total: number): string {
  const from = total === 0 ? 0 : (page - 1) * pageSize + 1
  const to = Math.min(page * pageSize, total)
  return `Hiển thị ${from} - ${to} của ${total} kết quả`
}

export type PageButton = { kind: 'page'; page: number } | { kind: 'gap' }

/** Up to 7 pages: all of them; more: 1-5, then 6 (current ≤ 6) or a gap, then the last. */
export function pageButtons(current: number, count: number): PageButton[] {
  if (count <= 7) return Array.from({ length: count }, (_, i) => ({ kind: 'page', page: i + 1 }))
  const buttons: PageButton[] = [1, 2, 3, 4, 5].map((page) => ({ kind: 'page', page }))
  buttons.push(current <= 6 ? { kind: 'page', page: 6 } : { kind: 'gap' })
  buttons.push({ kind: 'page', page: count })
  return buttons
}

/** True when a request for page `target` should be emitted. */
export function isPageRequestValid(target: number, current: number, count: number): boolean {
  return Number.isInteger(target) && target >= 1 && target <= count && target !== current
}

/** What a paged list call answers, as far as paging goes. */
export interface PageAnswer {
  items?: readonly unknown[] | null
  totalElements?: number | null
}

/**
 * Asks for `page` (counted from 1). When that page lies past the end, as a page kept from an
 * earlier visit does after rows went away, and an empty page comes back, asks once more for the
 * last page that has rows (an empty list is page 1 as it is). Gives the page shown and its
 * answer; a screen sets its page to the one given.
 */
export async function fetchPageWithin<T extends PageAnswer>(
  page: number,
  pageSize: number,
  fetchPage: (page: number) => Promise<T>,
): Promise<{ page: number; answer: T }> {
  const answer = await fetchPage(page)
  const total = answer.totalElements ?? 0
  const last = pageCount(total, pageSize)
  if (page <= last || (answer.items?.length ?? 0) > 0) return { page, answer }
  // Without any rows the answer is already that of page 1.
  return { page: last, answer: total > 0 ? await fetchPage(last) : answer }
}
