import { describe, expect, it } from 'vitest'
import { reminderItems, urgentItems } from './actionItems'
import { statCards, overdueTrend } from './statCards'
import { readReminderFigures, unreadMessageCount } from './summary'
import { appointment, line, localIso } from './testFixtures'
import { todayRows } from './todayTimeline'

/** Wednesday 8 January 2025, 10:30 local time. */
const now = new Date(2025, 0, 8, 10, 30)

describe("today's timeline and what needs action", () => {
  const yesterdayForToday = appointment({
    id: 'moved',
    requestedAt: localIso(now, -1, '15:00'),
    confirmedAt: localIso(now, 0, '09:00'),
    pet: { name: 'Milo', species: '' },
    customer: { fullName: 'Trần Lan' },
    aiRiskLevel: 'RED',
    services: [line('Khám'), line(null), line('Tiêm')],
  })
  const later = appointment({ id: 'later', requestedAt: localIso(now, 0, '14:00'), status: 'DECLINED' })
  const early = appointment({ id: 'early', requestedAt: localIso(now, 0, '08:15'), status: 'ON_HOLD', aiRiskLevel: 'RED', pet: { name: 'Mun', species: 'CAT' } })
  const rows = todayRows([later, yesterdayForToday, early])

  it('lists today in effective-time order, with the dashboard fallbacks', () => {
    expect(rows.map((row) => [row.id, row.time])).toEqual([
      ['early', '08:15'],
      ['moved', '09:00'],
      ['later', '14:00'],
    ])
    expect(rows[1]).toMatchObject({ petName: 'Milo', speciesLabel: 'Khác', ownerName: 'Trần Lan', serviceText: 'Khám, Tiêm' })
    expect(rows[2]).toMatchObject({ petName: '—', ownerName: '—', serviceText: '—', statusLabel: 'Từ chối', badge: 'danger' })
    expect(rows[0]).toMatchObject({ statusLabel: 'ON_HOLD', badge: 'secondary', to: '/appointments/early' })
  })

  it('counts high-risk cases among the loaded rows and the day total from the backend', () => {
    const cards = statCards({ todayTotal: 57, pendingCount: 3, todayRows: rows, reminders: undefined })
    expect(cards.map((card) => [card.label, card.value])).toEqual([
      ['Lịch hẹn hôm nay', 57],
      ['Chờ xác nhận', 3],
      ['Ca rủi ro cao hôm nay', 2],
      ['Nhắc quá hạn', 0],
    ])
    expect(cards[3]?.trend).toBeUndefined()
  })

  it.each([
    [-25, { text: '25%', direction: 'down' }],
    [12.5, { text: '12.5%', direction: 'up' }],
    [0, undefined],
    [undefined, undefined],
  ])('shows an overdue change of %j as %j', (delta, trend) => {
    expect(overdueTrend(delta)).toEqual(trend && { ...trend, caption: 'so với tuần trước' })
  })

  it('collects unconfirmed requests, high-risk cases in time order and overdue reminders', () => {
    expect(urgentItems({ pendingCount: 4, todayRows: rows, overdue: 2 }).map(({ title, subtitle, to }) => [title, subtitle, to])).toEqual([
      ['4 lịch hẹn chưa xác nhận', 'Vui lòng xác nhận để tránh khách huỷ', '/appointments'],
      ['Mun (Mèo)', 'AI cảnh báo rủi ro cao · 08:15 · —', '/appointments/early'],
      ['Milo (Khác)', 'AI cảnh báo rủi ro cao · 09:00 · Trần Lan', '/appointments/moved'],
      ['2 nhắc lịch quá hạn', 'Cần liên hệ khách hàng sớm', '/reminders'],
    ])
    expect(urgentItems({ pendingCount: 0, todayRows: [], overdue: 0 })).toEqual([])
  })

  it('lists reminders due soon and unread messages only when there are some', () => {
    expect(reminderItems({ dueSoon: 3, unreadCount: 0 }).map((item) => item.title)).toEqual(['3 nhắc lịch sắp đến hạn'])
    expect(reminderItems({ dueSoon: 0, unreadCount: 5 }).map((item) => [item.title, item.to])).toEqual([
      ['5 tin nhắn chưa đọc', '/messages'],
    ])
  })

  it('reads a missing or broken summary as none, and sums unread counts where present', () => {
    expect(readReminderFigures(undefined)).toEqual({ overdue: 0, overdueDeltaPercent: undefined, dueSoon: 0 })
    expect(readReminderFigures({ overdue: 4, overdueDeltaPercent: 'x', dueSoon: 2 })).toEqual({
      overdue: 4,
      overdueDeltaPercent: undefined,
      dueSoon: 2,
    })
    expect(unreadMessageCount([{ unreadCount: 2 }, {}, { unreadCount: null }, null, { unreadCount: 3 }])).toEqual(5)
    expect(unreadMessageCount(undefined)).toBe(0)
  })
})
