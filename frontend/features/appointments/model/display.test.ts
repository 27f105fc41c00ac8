import { describe, expect, it } from 'vitest'
import { petNameForMessages, shortCode } from './appointment'
import { formatDate, formatDayMonth, formatLongDate, formatTime } from './display'

describe('dates and times', () => {
  const morning = new Date(2025, 0, 5, 8, 5, 42)

  it.each([
    ['time', formatTime, '08:05'],
    ['date', formatDate, '05/01/2025'],
    ['long date', formatLongDate, 'Chủ Nhật, 05/01/2025'],
    ['day and month', formatDayMonth, '05/01'],
  ])('%s', (_, formatter, text) => {
    expect(formatter(morning)).toBe(text)
  })

  it.each([
    [new Date(2025, 0, 6, 23, 0), 'Thứ Hai, 06/01/2025'],
    [new Date(2025, 0, 11, 0, 0), 'Thứ Bảy, 11/01/2025'],
  ])('names the weekday of %s', (date, text) => {
    expect(formatLongDate(date)).toBe(text)
  })

  it('reads ISO texts without an offset as local time', () => {
    expect(formatTime('2025-01-05T14:30:00')).toBe('14:30')
    expect(formatDate('2025-01-05')).toBe('05/01/2025')
  })

  it('reads ISO texts with an offset as that instant', () => {
    const instant = '2025-01-05T07:30:00Z'
    expect(formatTime(instant)).toBe(formatTime(new Date(Date.UTC(2025, 0, 5, 7, 30))))
  })

  it.each([null, undefined, '', 'not a date', new Date(Number.NaN)])('shows nothing for %j', (value) => {
    expect(formatTime(value)).toBe('')
    expect(formatLongDate(value)).toBe('')
  })
})

describe('labels', () => {
  it('writes the short code as the first eight characters, upper-cased', () => {
    expect(shortCode('3f2a9c1e-77b0-4d1f')).toBe('3F2A9C1E')
    expect(shortCode('ab')).toBe('AB')
  })

  it('names a pet without a name "thú cưng" in messages', () => {
    expect(petNameForMessages({ pet: { name: 'Milo' } })).toBe('Milo')
    expect(petNameForMessages({ pet: { name: '' } })).toBe('thú cưng')
    expect(petNameForMessages({ pet: null })).toBe('thú cưng')
  })
})
