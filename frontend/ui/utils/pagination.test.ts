import { describe, expect, it } from 'vitest'
import { isPageRequestValid, pageButtons, pageCount, pageRangeText, type PageButton } from './pagination'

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
