import { describe, expect, it } from 'vitest'
import { businessHours, calendarTimeBounds } from './calendarHours'
import type { DaySchedule } from './schedule'

const day = (dayOfWeek: number, extra: Partial<DaySchedule> = {}): DaySchedule => ({
  dayOfWeek,
  isClosed: false,
  openTime: '08:00:00',
  closeTime: '17:30',
  ...extra,
})

describe('businessHours', () => {
  it('splits a day at lunch and numbers Sunday 0', () => {
    expect(
      businessHours([
        day(1, { lunchStart: '12:00', lunchEnd: '13:00:00' }),
        day(6),
        day(7, { isClosed: true }),
      ]),
    ).toEqual([
      { daysOfWeek: [1], startTime: '08:00', endTime: '12:00' },
      { daysOfWeek: [1], startTime: '13:00', endTime: '17:30' },
      { daysOfWeek: [6], startTime: '08:00', endTime: '17:30' },
    ])
    expect(businessHours([day(7)])).toEqual([{ daysOfWeek: [0], startTime: '08:00', endTime: '17:30' }])
  })

  it.each<[string, DaySchedule[] | undefined]>([
    ['no schedule', undefined],
    ['only closed days', [day(1, { isClosed: true })]],
    ['a day without a closing time', [day(2, { closeTime: null })]],
    ['a day closing before it opens', [day(3, { openTime: '17:00', closeTime: '08:00' })]],
  ])('yields no range for %s', (_, schedule) => {
    expect(businessHours(schedule)).toEqual([])
  })
})

describe('calendarTimeBounds', () => {
  it.each([
    ['08:30', '17:15', '08:00:00', '18:00:00'],
    ['08:00', '17:00', '08:00:00', '17:00:00'],
    ['07:45:00', '20:00:00', '07:00:00', '20:00:00'],
    [null, undefined, '07:00:00', '19:00:00'],
    ['sáng', 'tối', '07:00:00', '19:00:00'],
  ])('%j – %j shows %s to %s', (start, end, slotMinTime, slotMaxTime) => {
    expect(calendarTimeBounds(start, end)).toEqual({ slotMinTime, slotMaxTime })
  })
})
