import { describe, expect, it } from 'vitest'
import type { DaySchedule } from '../model'
import {
  adjustedTotal,
  adjustmentAmount,
  adjustmentFields,
  adjustmentValueError,
  editedStart,
  editRules,
  PAST_DATE_MESSAGE,
  PAST_TIME_MESSAGE,
  startOf,
  startTimeErrors,
  type EditState,
  type StartErrors,
} from './bookingRules'

const open = (dayOfWeek: number): DaySchedule => ({ dayOfWeek, isClosed: false, openTime: '08:00:00', closeTime: '17:00', lunchStart: '12:00', lunchEnd: '13:00:00' })
const WEEK: DaySchedule[] = [1, 2, 3, 4, 5, 6].map(open).concat({ dayOfWeek: 7, isClosed: true, openTime: null, closeTime: null, lunchStart: null, lunchEnd: null })

/** Wednesday 12 March 2025, 10:15:30 local time. */
const NOW = new Date(2025, 2, 12, 10, 15, 30)
const on = (day: number, time: string) => startOf(new Date(2025, 2, day), time)

const LUNCH = 'Phòng khám nghỉ trưa từ 12:00 đến 13:00, vui lòng chọn giờ khác'
const HOURS = 'Vui lòng chọn giờ trong khung giờ làm việc của phòng khám (08:00 - 17:00)'
const SUNDAY = 'Phòng khám đóng cửa vào Chủ Nhật, vui lòng chọn ngày khác'

describe('start time of a booking', () => {
  it.each([
    ['now, cut to the minute (already past)', on(12, '10:15'), {}, { time: PAST_TIME_MESSAGE }],
    ['the next minute today', on(12, '10:16'), {}, {}],
    ['yesterday inside the hours', on(11, '10:00'), {}, { date: PAST_DATE_MESSAGE }],
    ['yesterday outside the hours', on(11, '18:00'), {}, { date: PAST_DATE_MESSAGE, time: HOURS }],
    ['a closed Sunday', on(16, '10:00'), {}, { time: SUNDAY }],
    ['the first minute of lunch', on(13, '12:00'), {}, { time: LUNCH }],
    ['half past twelve', on(13, '12:30'), {}, { time: LUNCH }],
    ['the end of lunch', on(13, '13:00'), {}, {}],
    ['the opening minute', on(13, '08:00'), {}, {}],
    ['one minute before opening', on(13, '07:59'), {}, { time: HOURS }],
    ['the closing minute', on(13, '17:00'), {}, {}],
    ['half past five', on(13, '17:30'), {}, { time: HOURS }],
    ['any future time without a schedule', on(16, '23:00'), { schedule: [] }, {}],
  ])('%s', (_name, start, options: { schedule?: DaySchedule[] }, expected) => {
    expect(startTimeErrors(start, NOW, options.schedule ?? WEEK)).toEqual(expected)
  })

  it('reads a time text with a missing part as 0', () => {
    expect(startOf(new Date(2025, 2, 13, 9, 45), '14')).toEqual(new Date(2025, 2, 13, 14, 0, 0, 0))
    expect(startOf(new Date(2025, 2, 13), '')).toEqual(new Date(2025, 2, 13, 0, 0, 0, 0))
  })
})

describe('price adjustment', () => {
  it.each([
    ['no adjustment', 'NONE', 'AMOUNT', '50000', 235000, 0],
    ['a surcharge amount', 'SURCHARGE', 'AMOUNT', '50000', 235000, 50000],
    ['a discount amount', 'DISCOUNT', 'AMOUNT', '50000', 235000, -50000],
    ['10 % of 150.000 + 85.000', 'SURCHARGE', 'PERCENT', '10', 235000, 23500],
    ['a percentage rounded half up', 'SURCHARGE', 'PERCENT', '2.5', 100020, 2501],
    ['a discount percentage rounded half up, then negated', 'DISCOUNT', 'PERCENT', '15', 33333, -5000],
    ['a value that is not a number', 'SURCHARGE', 'AMOUNT', 'abc', 235000, 0],
    ['a negative value', 'DISCOUNT', 'PERCENT', '-5', 235000, 0],
    ['an empty value', 'SURCHARGE', 'PERCENT', '', 235000, 0],
  ] as const)('%s', (_name, mode, kind, value, total, expected) => {
    expect(adjustmentAmount(mode, kind, value, total)).toBe(expected)
  })

  it('never lets a discount take the amount due below zero', () => {
    expect(adjustedTotal(100000, adjustmentAmount('DISCOUNT', 'AMOUNT', '150000', 100000))).toBe(0)
    expect(adjustedTotal(100000, adjustmentAmount('DISCOUNT', 'PERCENT', '120', 100000))).toBe(0)
    expect(adjustedTotal(100000, -30000)).toBe(70000)
  })

  it.each([
    ['no adjustment, whatever was typed', 'NONE', 'AMOUNT', '1e309', undefined],
    ['an empty value', 'DISCOUNT', 'PERCENT', '', undefined],
    ['a discount up to the price', 'DISCOUNT', 'AMOUNT', '350000', undefined],
    ['a discount larger than the price', 'DISCOUNT', 'AMOUNT', '5000000', 'Giảm giá không được lớn hơn tổng tiền dịch vụ (350.000đ)'],
    ['a discount of 150 %', 'DISCOUNT', 'PERCENT', '150', 'Giảm giá tối đa 100%'],
    ['a discount of 100 %', 'DISCOUNT', 'PERCENT', '100', undefined],
    ['a percentage of 1e309', 'DISCOUNT', 'PERCENT', '1e309', 'Vui lòng nhập một số hợp lệ'],
    ['a percentage of NaN', 'SURCHARGE', 'PERCENT', 'NaN', 'Vui lòng nhập một số hợp lệ'],
    ['a negative percentage', 'SURCHARGE', 'PERCENT', '-5', 'Vui lòng nhập số từ 0 đến 1.000'],
    ['an amount of 1e309', 'SURCHARGE', 'AMOUNT', '1e309', 'Số tiền không hợp lệ: chỉ nhập chữ số'],
    ['an amount of -500', 'DISCOUNT', 'AMOUNT', '-500', 'Số tiền không được âm'],
    ['a surcharge above any price', 'SURCHARGE', 'AMOUNT', '5000000', undefined],
  ] as const)('refuses %s: %j', (_name, mode, kind, value, message) => {
    expect(adjustmentValueError(mode, kind, value, 350000)).toBe(message)
  })

  it.each([
    [50000, { mode: 'SURCHARGE', value: '50000' }],
    [-20000, { mode: 'DISCOUNT', value: '20000' }],
    [0, { mode: 'NONE', value: '' }],
  ])('shows an existing adjustment of %i', (initial, expected) => {
    expect(adjustmentFields(initial)).toEqual(expected)
  })
})

describe('edit rules', () => {
  const base: EditState = {
    isOwner: false,
    status: 'PENDING',
    initialStatus: 'PENDING',
    serviceIds: ['a', 'b'],
    initialServiceIds: ['a', 'b'],
    adjustment: 0,
    initialAdjustment: 0,
  }

  it.each([
    ['a new surcharge on a pending appointment needs a reason', { adjustment: 23500 }, { locked: false, changedAdjustment: 23500, completedChange: false, reasonRequired: true }],
    ['an unchanged surcharge is not sent', { adjustment: 50000, initialAdjustment: 50000 }, { changedAdjustment: undefined, reasonRequired: false }],
    ['removing a discount sends 0 without a reason', { adjustment: 0, initialAdjustment: -20000 }, { changedAdjustment: 0, reasonRequired: false }],
    ['a non-owner on a completed appointment is locked', { status: 'COMPLETED', initialStatus: 'COMPLETED' }, { locked: true, reasonRequired: false }],
    ['the owner reopening a completed one needs a reason', { isOwner: true, status: 'CONFIRMED', initialStatus: 'COMPLETED' }, { locked: false, completedChange: true, reasonRequired: true }],
    ['the owner removing a discount of a completed one needs a reason', { isOwner: true, status: 'COMPLETED', initialStatus: 'COMPLETED', initialAdjustment: -20000 }, { changedAdjustment: 0, reasonRequired: true }],
    ['reordered services are no change', { isOwner: true, status: 'COMPLETED', initialStatus: 'COMPLETED', serviceIds: ['b', 'a'] }, { completedChange: false, reasonRequired: false }],
  ])('%s', (_name, change: Partial<EditState>, expected) => {
    expect(editRules({ ...base, ...change })).toMatchObject(expected)
  })
})

describe('start in the edit popup', () => {
  /** A completed appointment of Monday 10 March 2025, 09:30:20, edited on Wednesday 12 March. */
  const past = new Date(2025, 2, 10, 9, 30, 20)

  it.each<[string, Date, string, boolean, StartErrors]>([
    ['left where it is: not checked, not moved', new Date(2025, 2, 10), '09:30', false, {}],
    ['moved to another past time: refused', new Date(2025, 2, 10), '10:00', true, { date: PAST_DATE_MESSAGE }],
    ['moved to earlier today: refused', new Date(2025, 2, 12), '09:00', true, { time: PAST_TIME_MESSAGE }],
    ['moved into the future inside the hours', new Date(2025, 2, 13), '09:30', true, {}],
    ['moved into the future outside the hours', new Date(2025, 2, 13), '18:00', true, { time: HOURS }],
  ])('%s', (_case, date, time, moved, errors) => {
    const result = editedStart(past, date, time, NOW, WEEK)
    expect(result.moved).toBe(moved)
    expect(result.errors).toEqual(errors)
    expect(result.start).toEqual(startOf(date, time))
  })
})
