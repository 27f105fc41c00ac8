import { describe, expect, it } from 'vitest'
import { calendarQuery, calendarRangeLabel, listQuery, shiftAnchor, type ListFilters } from './boardQuery'

const NOW = new Date(2025, 0, 15, 10, 30)

function filters(overrides: Partial<ListFilters> = {}): ListFilters {
  return { status: '', customerId: '', petId: '', dateRange: [null, null], page: 1, pageSize: 10, ...overrides }
}

const local = (y: number, m: number, d: number, h = 0, min = 0, s = 0, ms = 0) =>
  new Date(y, m - 1, d, h, min, s, ms).toISOString()

describe('list query', () => {
  it.each([
    ['both ends set', [new Date(2025, 0, 3, 15), new Date(2025, 0, 9, 8)], local(2025, 1, 3), local(2025, 1, 9, 23, 59, 59, 999)],
    ['only a start: up to three months after now', [new Date(2025, 0, 3), null], local(2025, 1, 3), local(2025, 4, 15, 23, 59, 59, 999)],
    ['only an end: from three months before now', [null, new Date(2025, 1, 1)], local(2024, 10, 15), local(2025, 2, 1, 23, 59, 59, 999)],
    ['no range', [null, null], local(2024, 10, 15), local(2025, 4, 15, 23, 59, 59, 999)],
    ['an unreadable stored date counts as missing', [new Date(Number.NaN), null], local(2024, 10, 15), local(2025, 4, 15, 23, 59, 59, 999)],
  ] as const)('%s', (_name, dateRange, dateFrom, dateTo) => {
    const query = listQuery(filters({ dateRange: [dateRange[0], dateRange[1]] }), NOW)
    expect(query).toMatchObject({ dateFrom, dateTo })
  })

  it('sends only the filters that are set, and the page counted from 0', () => {
    expect(listQuery(filters({ page: 3, pageSize: 20 }), NOW)).toEqual({
      dateFrom: expect.any(String),
      dateTo: expect.any(String),
      page: 2,
      size: 20,
    })
    expect(listQuery(filters({ status: 'PENDING', customerId: 'c1', petId: 'p1' }), NOW)).toMatchObject({
      status: 'PENDING',
      customerId: 'c1',
      petId: 'p1',
      page: 0,
    })
  })
})

describe('calendar range', () => {
  it.each([
    ['a Wednesday', new Date(2025, 0, 15, 9), local(2025, 1, 13), local(2025, 1, 19, 23, 59, 59, 999)],
    ['a Sunday belongs to the week begun six days earlier', new Date(2025, 0, 19, 22), local(2025, 1, 13), local(2025, 1, 19, 23, 59, 59, 999)],
    ['a Monday starts its own week', new Date(2025, 0, 13, 0, 5), local(2025, 1, 13), local(2025, 1, 19, 23, 59, 59, 999)],
    ['a week across the new year', new Date(2025, 0, 1), local(2024, 12, 30), local(2025, 1, 5, 23, 59, 59, 999)],
  ])('week of %s', (_name, anchor, dateFrom, dateTo) => {
    expect(calendarQuery('week', anchor)).toEqual({ dateFrom, dateTo, page: 0, size: 200 })
  })

  it('day mode asks for the anchor day only', () => {
    expect(calendarQuery('day', NOW)).toEqual({
      dateFrom: local(2025, 1, 15),
      dateTo: local(2025, 1, 15, 23, 59, 59, 999),
      page: 0,
      size: 200,
    })
  })

  it.each([
    ['day', new Date(2025, 0, 5), 'Chủ Nhật, 05/01/2025'],
    ['week', new Date(2025, 0, 15), '13 – 19/01/2025'],
    ['week', new Date(2025, 0, 1), '30/12 – 05/01/2025'],
    ['week', new Date(2025, 1, 2), '27/01 – 02/02/2025'],
  ] as const)('%s label of %s', (mode, anchor, label) => {
    expect(calendarRangeLabel(mode, anchor)).toBe(label)
  })

  it.each([
    ['day', -1, new Date(2025, 0, 14, 10, 30)],
    ['week', 1, new Date(2025, 0, 22, 10, 30)],
  ] as const)('%s mode steps %i', (mode, direction, expected) => {
    expect(shiftAnchor(mode, NOW, direction)).toEqual(expected)
  })
})
