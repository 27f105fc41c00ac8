import { describe, expect, it } from 'vitest'
import { HOURS, MINUTES, formatTimeValue, parseTimeValue, timeButtonText } from './timeValue'

describe('time picker bounds', () => {
  it('offers 00-23 and 00-59', () => {
    expect([HOURS.length, HOURS[0], HOURS.at(-1)]).toEqual([24, '00', '23'])
    expect([MINUTES.length, MINUTES[0], MINUTES.at(-1)]).toEqual([60, '00', '59'])
  })

  it.each([
    ['', { hour: '08', minute: '00' }],
    ['9:5', { hour: '08', minute: '00' }],
    ['14:', { hour: '08', minute: '00' }],
    ['24:00', { hour: '08', minute: '00' }],
    ['23:60', { hour: '08', minute: '00' }],
    ['23:59', { hour: '23', minute: '59' }],
    ['00:00', { hour: '00', minute: '00' }],
  ])('opens %j at %o', (value, parts) => {
    expect(parseTimeValue(value)).toEqual(parts)
  })

  it('formats two digits each', () => {
    expect(formatTimeValue({ hour: '8', minute: '5' })).toBe('08:05')
  })

  it.each([
    ['09:15', '00:00', '09:15'],
    ['', 'Chọn giờ', 'Chọn giờ'],
    ['', '', '00:00'],
  ])('button shows %j / placeholder %j as %j', (value, placeholder, shown) => {
    expect(timeButtonText(value, placeholder)).toBe(shown)
  })
})
