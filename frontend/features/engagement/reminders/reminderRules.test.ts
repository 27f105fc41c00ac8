import { describe, expect, it } from 'vitest'
import { donutSegments } from './donutSegments'
import { reminderListQuery } from './reminderQuery'
import { dueDateForSending, sendAvailability, trendOf, validateReminderForm } from './reminderRules'

const NOW = new Date(2025, 2, 12, 10, 0).getTime()
const hoursAgo = (hours: number) => new Date(NOW - hours * 3600_000).toISOString()

describe('send rule', () => {
  it.each([
    ['never sent', 'ACTIVE', false, null, 24, true, ''],
    ['sent 24 hours ago', 'ACTIVE', false, hoursAgo(24), 24, true, ''],
    ['sent 23 hours ago', 'ACTIVE', false, hoursAgo(23), 24, false, 'Chờ thêm 1 giờ để gửi lại'],
    ['sent 10 minutes ago', 'ACTIVE', false, hoursAgo(1 / 6), 24, false, 'Chờ thêm 24 giờ để gửi lại'],
    ['sent 2 hours ago, 6-hour cool-down', 'ACTIVE', false, hoursAgo(2), 6, false, 'Chờ thêm 4 giờ để gửi lại'],
    ['approved, sent long ago', 'ACTIVE', true, hoursAgo(900), 24, false, 'Chủ nuôi đã duyệt — không cần gửi lại'],
    ['approved, within cool-down', 'ACTIVE', true, hoursAgo(1), 24, false, 'Chủ nuôi đã duyệt — không cần gửi lại'],
    ['done', 'DONE', false, null, 24, false, 'Nhắc lịch đã hoàn thành — không cần gửi nữa'],
    ['cancelled and approved', 'CANCELLED', true, null, 24, false, 'Nhắc lịch đã huỷ — không thể gửi'],
    ['another status', 'PAUSED', false, null, 24, false, ''],
  ] as const)('%s', (_case, status, ownerApproved, sentNotificationAt, cooldown, allowed, reason) => {
    expect(sendAvailability({ status, ownerApproved, sentNotificationAt }, cooldown, NOW)).toEqual({ allowed, reason })
  })
})

describe('due date sent', () => {
  it('moves a picked day to 09:00 local time and keeps any other time', () => {
    expect(dueDateForSending(new Date(2025, 2, 20))).toBe(new Date(2025, 2, 20, 9, 0).toISOString())
    const suggested = new Date(2025, 2, 20, 14, 30)
    expect(dueDateForSending(suggested)).toBe(suggested.toISOString())
  })
})

describe('form validation', () => {
  const today = new Date(NOW)
  it.each([
    ['complete, due today', { petId: 'p', title: 'x', dueDate: new Date(2025, 2, 12) }, {}],
    ['no pet', { petId: '', title: 'x', dueDate: new Date(2025, 2, 13) }, { petId: 'Vui lòng chọn thú cưng' }],
    ['blank title', { petId: 'p', title: '  ', dueDate: new Date(2025, 2, 13) }, { title: 'Vui lòng nhập nội dung nhắc' }],
    ['no date', { petId: 'p', title: 'x', dueDate: null }, { dueDate: 'Vui lòng chọn ngày đến hạn' }],
    ['yesterday', { petId: 'p', title: 'x', dueDate: new Date(2025, 2, 11) }, { dueDate: 'Ngày đến hạn không được trước ngày hiện tại' }],
  ])('%s', (_case, form, errors) => {
    expect(validateReminderForm(form, today, true)).toEqual(errors)
  })
})

describe('list query', () => {
  const base = { page: 1, pageSize: 10, type: '', status: '', search: '', dateRange: [null, null] as [Date | null, Date | null] }
  it('sends only what is set', () => {
    expect(reminderListQuery(base)).toEqual({ page: 0, size: 10 })
    expect(reminderListQuery({ ...base, page: 3, type: 'VACCINE', status: 'ACTIVE', search: '  Lu ' })).toEqual({
      page: 2, size: 10, type: 'VACCINE', status: 'ACTIVE', search: 'Lu',
    })
  })
  it('spans a single day from its start to its end', () => {
    const day = new Date(2025, 2, 12)
    expect(reminderListQuery({ ...base, dateRange: [day, null] })).toMatchObject({
      dateFrom: new Date(2025, 2, 12, 0, 0, 0, 0).toISOString(),
      dateTo: new Date(2025, 2, 12, 23, 59, 59, 999).toISOString(),
    })
  })
})

describe('statistics', () => {
  it.each([
    [null, null], [undefined, null], [0, null], [12, { text: '12%', direction: 'up' }], [-7, { text: '7%', direction: 'down' }],
  ])('trend of %s', (delta, trend) => {
    expect(trendOf(delta)).toEqual(trend)
  })

  it('leaves the last quarter of the donut grey when the types add up to 75 %', () => {
    const segments = donutSegments([{ label: 'A', count: 4, percent: 40 }, { label: 'B', count: 3, percent: 35 }])
    expect(segments.map((segment) => [segment.colour, segment.offset, segment.percent])).toEqual([
      ['#10b981', 0, 40],
      ['#3b82f6', 40, 35],
      ['#e2e8f0', 75, 25],
    ])
  })

  it('takes the colours in turn and starts again after the seventh', () => {
    const segments = donutSegments(Array.from({ length: 8 }, () => ({ percent: 12.5 })))
    expect(segments[7]?.colour).toBe('#10b981')
    expect(segments).toHaveLength(8)
  })
})
