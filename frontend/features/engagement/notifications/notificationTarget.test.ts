import { describe, expect, it } from 'vitest'
import { notificationTarget } from './notificationTarget'
import { relativeTime } from './relativeTime'
import { badgeText } from './useNotificationBell'

describe('notification target', () => {
  it.each([
    [{ type: 'BOOKING', targetId: 'apt-1' }, '/appointments/apt-1'],
    [{ type: 'BOOKING' }, '/appointments'],
    [{ type: 'BOOKING', targetId: 'apt-1', redirectLink: '/reports' }, '/reports'],
    [{ type: 'CHAT', targetId: 'cust-1' }, '/messages'],
    [{ type: 'MEDICAL_RECORD', targetId: 'rec-9' }, '/records/rec-9'],
    [{ type: 'MEDICAL_RECORD', targetId: null }, '/records'],
    [{ type: 'REMINDER', targetId: 'rem-1' }, '/reminders'],
    [{ type: 'AI_CHECK' }, null],
    [{ type: 'AI_CHECK', redirectLink: '/inventory' }, '/inventory'],
    [{ type: 'SOMETHING_NEW' }, null],
  ])('%j leads to %s', (notification, target) => {
    expect(notificationTarget(notification)).toBe(target)
  })
})

describe('badge and relative time', () => {
  it.each([
    [0, ''],
    [1, '1'],
    [99, '99'],
    [100, '99+'],
  ])('count %i shows %j', (count, text) => {
    expect(badgeText(count)).toBe(text)
  })

  const now = Date.parse('2025-03-12T10:00:00Z')
  it.each([
    [undefined, ''],
    ['not a date', ''],
    [new Date(now + 60_000).toISOString(), 'Vừa xong'],
    [now - 30_000, 'Vừa xong'],
    [now - 90_000, '1 phút trước'],
    [now - 59 * 60_000, '59 phút trước'],
    [now - 3 * 3600_000, '3 giờ trước'],
    [now - 25 * 3600_000, '1 ngày trước'],
    [new Date(now - 8 * 24 * 3600_000).toISOString(), '4/3/2025'],
  ])('created %j', (createdAt, text) => {
    expect(relativeTime(createdAt, now)).toBe(text)
  })
})
