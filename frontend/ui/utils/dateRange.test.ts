import { describe, expect, it } from 'vitest'
import {
  dayLook,
  formatRangeLabel,
  formatSingleLabel,
  monthCells,
  monthTitle,
  monthToShow,
  nextRangeSelection,
  type DateRangeValue,
} from './dateRange'

const d = (day: number, month = 3, year = 2026): Date => new Date(year, month - 1, day)
const days = (range: DateRangeValue) => range.map((date) => (date ? date.getDate() : null))

describe('range selection order', () => {
  it.each([
    { name: 'first click starts', current: [null, null], click: 10, expected: [10, null] },
    { name: 'a later day ends', current: [d(10), null], click: 15, expected: [10, 15] },
    { name: 'an earlier day swaps into the start', current: [d(10), null], click: 5, expected: [5, 10] },
    { name: 'the same day closes a one-day range', current: [d(10), null], click: 10, expected: [10, 10] },
    { name: 'a full range restarts', current: [d(5), d(10)], click: 20, expected: [20, null] },
  ] as const)('$name', ({ current, click, expected }) => {
    expect(days(nextRangeSelection(current as unknown as DateRangeValue, d(click)))).toEqual(expected)
  })

  it('always yields local midnight', () => {
    const [start] = nextRangeSelection(null, new Date(2026, 2, 4, 15, 30))
    expect(start?.getHours()).toBe(0)
    expect(start?.getMinutes()).toBe(0)
  })
})

describe('labels', () => {
  it.each([
    [null, 'Chọn ngày'],
    [d(4), '04/03/2026'],
  ])('single %s', (value, text) => expect(formatSingleLabel(value)).toBe(text))

  it.each([
    [[null, null], 'Chọn khoảng ngày'],
    [[d(5), null], '05/03/2026'],
    [[d(5), d(10, 4)], '05/03/2026 - 10/04/2026'],
  ] as const)('range %#', (value, text) => expect(formatRangeLabel(value as unknown as DateRangeValue)).toBe(text))

  it('titles the month without a leading zero', () => {
    expect(monthTitle({ year: 2026, month: 2 })).toBe('Tháng 3, 2026')
  })
})

describe('month grid', () => {
  it('starts on Sunday with blanks before day 1', () => {
    // 1 March 2026 is a Sunday, 1 April 2026 a Wednesday.
    expect(monthCells({ year: 2026, month: 2 })[0]?.getDate()).toBe(1)
    const april = monthCells({ year: 2026, month: 3 })
    expect(april.slice(0, 3)).toEqual([null, null, null])
    expect(april.filter(Boolean)).toHaveLength(30)
  })

  it('opens on the selected date, else the start, else the end, else the last month shown', () => {
    const fallback = { year: 2020, month: 0 }
    expect(monthToShow(d(1, 7), fallback)).toEqual({ year: 2026, month: 6 })
    expect(monthToShow([null, d(1, 9)], fallback)).toEqual({ year: 2026, month: 8 })
    expect(monthToShow([null, null], fallback)).toBe(fallback)
  })
})

describe('day looks', () => {
  const today = d(15)
  it.each([
    { day: 14, min: d(15), range: [d(10), d(20)], look: 'disabled' },
    { day: 15, min: d(15), range: [null, null], look: 'today' },
    { day: 10, min: null, range: [d(10), d(20)], look: 'selected' },
    { day: 20, min: null, range: [d(10), d(20)], look: 'selected' },
    { day: 15, min: null, range: [d(10), d(20)], look: 'inRange' },
    { day: 21, min: null, range: [d(10), d(20)], look: 'plain' },
  ] as const)('day $day → $look', ({ day, min, range, look }) => {
    expect(dayLook(d(day), { range: range as unknown as DateRangeValue }, min, today)).toBe(look)
  })
})
