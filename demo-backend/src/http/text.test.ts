import { describe, expect, it } from 'vitest'
import { matchesSearch } from './text.ts'

describe('search that ignores diacritics and letter case', () => {
  it.each([
    ['vo thanh dat', 'Võ Thành Đạt'],
    ['VÕ THÀNH', 'Võ Thành Đạt'],
    ['dang thu', 'Đặng Thu Trang'],
    ['hồng', 'Phan Thị Hồng'],
    ['ngoc anh', 'Trần Thị Ngọc Ánh'],
    ['  huy  ', 'Bùi Quốc Huy'],
    ['🐶', 'Bé Mít 🐶'],
  ])('%s finds %s', (needle, name) => {
    expect(matchesSearch(needle, [name])).toBe(true)
  })

  it.each([
    ['vo thanh dot', 'Võ Thành Đạt'],
    ['thanh vo', 'Võ Thành Đạt'],
  ])('%s does not find %s', (needle, name) => {
    expect(matchesSearch(needle, [name])).toBe(false)
  })

  it('finds a phone number written without its spaces in the spaced-out copy only', () => {
    expect(matchesSearch('0977889', ['0977 889 120', '0977889120'])).toBe(true)
    expect(matchesSearch('0977889', ['0977 889 120'])).toBe(false)
  })

  it('an empty needle matches everything', () => {
    expect(matchesSearch('   ', [null, 'x'])).toBe(true)
  })
})
