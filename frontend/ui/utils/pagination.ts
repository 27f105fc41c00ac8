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
