import { describe, expect, it } from 'vitest'
import { manualSendRefusal, changeRefusal } from './rules.ts'

const NOW = Date.parse('2025-03-12T03:00:00.000Z')
const hoursAgo = (hours: number) => new Date(NOW - hours * 3600_000).toISOString()

describe('manual send', () => {
  it.each([
    ['never sent', 'ACTIVE', false, null, null],
    ['sent 24 hours ago', 'ACTIVE', false, hoursAgo(24), null],
    ['sent 23 hours ago', 'ACTIVE', false, hoursAgo(23), 'Chờ thêm 1 giờ để gửi lại'],
    ['sent 30 minutes ago', 'ACTIVE', false, hoursAgo(0.5), 'Chờ thêm 24 giờ để gửi lại'],
    ['sent 1.5 hours ago', 'ACTIVE', false, hoursAgo(1.5), 'Chờ thêm 23 giờ để gửi lại'],
    ['approved, sent long ago', 'ACTIVE', true, hoursAgo(500), 'Chủ nuôi đã duyệt — không cần gửi lại'],
    ['approved, never sent', 'ACTIVE', true, null, 'Chủ nuôi đã duyệt — không cần gửi lại'],
    ['done and approved', 'DONE', true, null, 'Nhắc lịch đã hoàn thành — không cần gửi nữa'],
    ['cancelled within the cool-down', 'CANCELLED', false, hoursAgo(1), 'Nhắc lịch đã huỷ — không thể gửi'],
  ] as const)('%s', (_case, status, ownerApproved, sentNotificationAt, refusal) => {
    expect(manualSendRefusal({ status, ownerApproved, sentNotificationAt }, NOW)).toBe(refusal)
  })

  it('follows a different cool-down', () => {
    expect(manualSendRefusal({ status: 'ACTIVE', ownerApproved: false, sentNotificationAt: hoursAgo(2) }, NOW, 3)).toBe(
      'Chờ thêm 1 giờ để gửi lại',
    )
  })
})

describe('changes', () => {
  it.each([
    ['ACTIVE', null],
    ['DONE', 'Nhắc lịch đã hoàn thành — không thể thay đổi.'],
    ['CANCELLED', 'Nhắc lịch đã huỷ — không thể thay đổi.'],
  ] as const)('a %s reminder', (status, refusal) => {
    expect(changeRefusal({ status })).toBe(refusal)
  })
})
