import { describe, expect, it, vi } from 'vitest'
import { fetchPageWithin, isPageRequestValid, pageButtons, pageCount, pageRangeText, type PageButton } from './pagination'

const bar = (buttons: PageButton[]) => buttons.map((b) => (b.kind === 'gap' ? '...' : String(b.page))).join(' ')

describe('pager', () => {
  it.each([
    { total: 0, size: 10, page: 1, text: 'Hiển thị 0 - 0 của 0 kết quả', count: 1 },
    { total: 57, size: 10, page: 2, text: 'Hiển thị 11 - 20 của 57 kết quả', count: 6 },
    { total: 57, size: 10, page: 6, text: 'Hiển thị 51 - 57 của 57 kết quả', count: 6 },
    { total: 5, size: 5, page: 1, text: 'Hiển thị 1 - 5 của 5 kết quả', count: 1 },
  ])('total $total size $size page $page', ({ total, size, page, text, count }) => {
    expect(pageRangeText(page, size, total)).toBe(text)
    expect(pageCount(total, size)).toBe(count)
  })

  it.each([
    { count: 1, page: 1, bar: '1' },
    { count: 7, page: 7, bar: '1 2 3 4 5 6 7' },
    { count: 10, page: 6, bar: '1 2 3 4 5 6 10' },
    { count: 10, page: 7, bar: '1 2 3 4 5 ... 10' },
    { count: 8, page: 7, bar: '1 2 3 4 5 ... 8' },
  ])('$count pages on page $page read $bar', ({ count, page, bar: expected }) => {
    expect(bar(pageButtons(page, count))).toBe(expected)
  })

  it.each([
    [0, 1, 5, false],
    [1, 1, 5, false],
    [2, 1, 5, true],
    [5, 1, 5, true],
    [6, 1, 5, false],
    [6, 7, 8, true],
  ])('request page %i from %i of %i → %s', (target, current, count, valid) => {
    expect(isPageRequestValid(target, current, count)).toBe(valid)
  })
})

describe('fetchPageWithin', () => {
  /** A backend list of `total` rows, answering pages counted from 1. */
  const backend = (total: number, size: number) =>
    vi.fn(async (page: number) => ({
      items: Array.from({ length: Math.max(0, Math.min(size, total - (page - 1) * size)) }, (_, i) => (page - 1) * size + i),
      totalElements: total,
    }))

  it.each([
    { name: 'a page inside the list', total: 23, page: 2, shown: 2, asked: [2] },
    { name: 'the last page', total: 23, page: 3, shown: 3, asked: [3] },
    { name: 'a page past the end', total: 13, page: 3, shown: 2, asked: [3, 2] },
    { name: 'far past the end', total: 3, page: 9, shown: 1, asked: [9, 1] },
    { name: 'past the end of an empty list', total: 0, page: 3, shown: 1, asked: [3] },
    { name: 'page 1 of an empty list', total: 0, page: 1, shown: 1, asked: [1] },
  ])('$name', async ({ total, page, shown, asked }) => {
    const fetchPage = backend(total, 10)
    const result = await fetchPageWithin(page, 10, fetchPage)
    expect(result.page).toBe(shown)
    expect(fetchPage.mock.calls.map(([p]) => p)).toEqual(asked)
    expect(result.answer.items[0] ?? null).toBe(total === 0 ? null : (shown - 1) * 10)
  })
})
