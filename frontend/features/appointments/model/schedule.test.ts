import { describe, expect, it } from 'vitest'
import {
  dayOfWeekLabel,
  getScheduleForDate,
  isScheduleValid,
  isWithinWorkingHours,
  isoDayOfWeek,
  readWeekSchedule,
  toMinutesOfDay,
  validateDaySchedule,
  workingHoursMessage,
  type DaySchedule,
} from './schedule'

/** 6 January 2025 is a Monday; `at(0, …)` is that Monday, `at(6, …)` the Sunday after. */
function at(daysAfterMonday: number, time: string): Date {
  const [h, m, s] = time.split(':').map(Number)
  return new Date(2025, 0, 6 + daysAfterMonday, h, m, s ?? 0)
}

const weekday = (dayOfWeek: number, extra: Partial<DaySchedule> = {}): DaySchedule => ({
  dayOfWeek,
  isClosed: false,
  openTime: '08:00',
  closeTime: '17:00',
  lunchStart: '12:00',
  lunchEnd: '13:00',
  ...extra,
})

/** Monday to Saturday, Sunday absent: six entries. */
const sixDays: DaySchedule[] = [1, 2, 3, 4, 5, 6].map((day) => weekday(day))

describe('toMinutesOfDay', () => {
  it.each([
    ['08:30', 510],
    ['08:30:00', 510],
    ['8:5', 485],
    ['00:00', 0],
    ['23:59:59', 1439],
    ['', undefined],
    [null, undefined],
    [undefined, undefined],
    ['08', undefined],
    ['08:', undefined],
    ['ab:30', undefined],
    ['08:3x', undefined],
  ])('%j → %j', (text, minutes) => {
    expect(toMinutesOfDay(text)).toBe(minutes)
  })
})

describe('days of the week', () => {
  it('numbers Sunday 7, not 0', () => {
    expect(isoDayOfWeek(at(6, '10:00'))).toBe(7)
    expect(isoDayOfWeek(at(0, '10:00'))).toBe(1)
  })

  it.each([
    [1, 'Thứ Hai'],
    [6, 'Thứ Bảy'],
    [7, 'Chủ Nhật'],
    [0, ''],
    [8, ''],
    [1.5, ''],
  ])('dayOfWeekLabel(%d) is %j', (day, label) => {
    expect(dayOfWeekLabel(day)).toBe(label)
  })

  it('finds the entry for the weekday, or none', () => {
    expect(getScheduleForDate(at(5, '09:00'), sixDays)?.dayOfWeek).toBe(6)
    expect(getScheduleForDate(at(6, '09:00'), sixDays)).toBeUndefined()
    expect(getScheduleForDate(at(0, '09:00'), [])).toBeUndefined()
    expect(getScheduleForDate(at(0, '09:00'), null)).toBeUndefined()
  })
})

describe('isWithinWorkingHours', () => {
  it.each([
    ['07:59', false],
    ['08:00', true],
    ['11:59', true],
    ['12:00', false],
    ['12:59', false],
    ['13:00', true],
    ['17:00', true],
    ['17:01', false],
    ['17:00:59', true],
    ['12:59:59', false],
  ])('Monday 08:00–17:00, lunch 12:00–13:00, at %s → %s', (time, inside) => {
    expect(isWithinWorkingHours(at(0, time), sixDays)).toBe(inside)
  })

  it.each<[string, DaySchedule[] | null | undefined, Date, boolean]>([
    ['no schedule', undefined, at(6, '03:00'), true],
    ['an empty schedule', [], at(6, '23:59'), true],
    ['no entry for the day (Sunday of a six-day week)', sixDays, at(6, '22:00'), true],
    ['a closed day', [weekday(7, { isClosed: true })], at(6, '10:00'), false],
    ['a closed day keeps its times but still closes', [weekday(7, { isClosed: true })], at(6, '08:00'), false],
    ['no opening time', [weekday(1, { openTime: null })], at(0, '05:00'), true],
    ['an unreadable closing time', [weekday(1, { closeTime: 'late' })], at(0, '22:00'), true],
    ['times with seconds', [weekday(1, { openTime: '08:30:00', closeTime: '17:00:00' })], at(0, '08:29'), false],
    ['times with seconds, at opening', [weekday(1, { openTime: '08:30:00' })], at(0, '08:30'), true],
    ['lunch with seconds', [weekday(1, { lunchStart: '12:00:00', lunchEnd: '13:00:00' })], at(0, '12:30'), false],
    ['only one lunch time: no break', [weekday(1, { lunchEnd: null })], at(0, '12:30'), true],
    ['an unreadable lunch time: no break', [weekday(1, { lunchStart: '--' })], at(0, '12:30'), true],
  ])('%s', (_, schedule, when, inside) => {
    expect(isWithinWorkingHours(when, schedule)).toBe(inside)
  })
})

describe('validateDaySchedule', () => {
  it.each<[string, Partial<DaySchedule>, Record<string, string>]>([
    ['a valid day', {}, {}],
    ['a valid day without lunch', { lunchStart: null, lunchEnd: '' }, {}],
    [
      'closing before opening reports only the closing time',
      { openTime: '17:00', closeTime: '08:00' },
      { closeTime: 'Giờ đóng cửa phải sau giờ mở cửa' },
    ],
    ['closing equal to opening', { openTime: '08:00', closeTime: '08:00:00' }, { closeTime: 'Giờ đóng cửa phải sau giờ mở cửa' }],
    ['lunch before opening', { lunchStart: '07:00' }, { lunchStart: 'Giờ nghỉ trưa phải nằm trong khung giờ làm việc' }],
    ['lunch after closing', { lunchEnd: '17:30' }, { lunchStart: 'Giờ nghỉ trưa phải nằm trong khung giờ làm việc' }],
    ['lunch exactly at the edges', { lunchStart: '08:00', lunchEnd: '17:00' }, {}],
    ['lunch end missing', { lunchEnd: '' }, { lunchEnd: 'Vui lòng chọn giờ kết thúc nghỉ trưa' }],
    ['lunch start missing', { lunchStart: null }, { lunchStart: 'Vui lòng chọn giờ bắt đầu nghỉ trưa' }],
    ['lunch start unreadable', { lunchStart: 'noon' }, { lunchStart: 'Vui lòng chọn giờ bắt đầu nghỉ trưa' }],
    ['lunch reversed', { lunchStart: '13:00', lunchEnd: '12:00' }, { lunchEnd: 'Giờ kết thúc nghỉ trưa phải sau giờ bắt đầu' }],
    ['empty lunch', { lunchStart: '12:00', lunchEnd: '12:00' }, { lunchEnd: 'Giờ kết thúc nghỉ trưa phải sau giờ bắt đầu' }],
    [
      'reversed hours and reversed lunch report both',
      { openTime: '17:00', closeTime: '08:00', lunchStart: '13:00', lunchEnd: '12:00' },
      { closeTime: 'Giờ đóng cửa phải sau giờ mở cửa', lunchEnd: 'Giờ kết thúc nghỉ trưa phải sau giờ bắt đầu' },
    ],
    ['a closed day with any times', { isClosed: true, openTime: '17:00', closeTime: '08:00', lunchStart: '12:00', lunchEnd: '' }, {}],
    ['lunch without opening hours is not placed', { openTime: null, lunchStart: '05:00' }, {}],
  ])('%s', (_, changes, errors) => {
    expect(validateDaySchedule(weekday(1, changes))).toEqual(errors)
  })

  it('judges the whole week by its days', () => {
    expect(isScheduleValid(sixDays)).toBe(true)
    expect(isScheduleValid([])).toBe(true)
    expect(isScheduleValid([...sixDays, weekday(7, { lunchEnd: '' })])).toBe(false)
  })
})

describe('workingHoursMessage', () => {
  const week = [...sixDays, weekday(7, { isClosed: true })]

  it.each([
    [at(0, '10:00'), undefined],
    [at(0, '17:00'), undefined],
    [at(6, '10:00'), 'Phòng khám đóng cửa vào Chủ Nhật, vui lòng chọn ngày khác'],
    [at(0, '12:30'), 'Phòng khám nghỉ trưa từ 12:00 đến 13:00, vui lòng chọn giờ khác'],
    [at(0, '17:30'), 'Vui lòng chọn giờ trong khung giờ làm việc của phòng khám (08:00 - 17:00)'],
  ])('%s → %j', (when, message) => {
    expect(workingHoursMessage(when, week)).toBe(message)
  })

  it('cuts times with seconds to HH:mm', () => {
    const withSeconds = [weekday(1, { openTime: '08:00:00', closeTime: '17:00:00', lunchStart: '12:00:00', lunchEnd: '13:00:00' })]
    expect(workingHoursMessage(at(0, '12:15'), withSeconds)).toContain('từ 12:00 đến 13:00,')
    expect(workingHoursMessage(at(0, '07:00'), withSeconds)).toContain('(08:00 - 17:00)')
  })
})

describe('readWeekSchedule', () => {
  it('keeps readable days and leaves the rest out', () => {
    const week = readWeekSchedule([weekday(1), { dayOfWeek: 9 }, 'x', { dayOfWeek: 7, isClosed: true }])
    expect(week.map((day) => day.dayOfWeek)).toEqual([1, 7])
  })

  it.each([undefined, null, {}, 'week'])('reads %j as no restriction', (value) => {
    expect(readWeekSchedule(value)).toEqual([])
  })
})
