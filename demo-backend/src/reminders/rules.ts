import type { StoredReminder } from './model.ts'

/** Hours that must pass after a delivery before staff may send the same reminder again by hand. */
export const RESEND_COOLDOWN_HOURS = 24

const HOUR_MS = 3600_000

/**
 * Why a reminder may not be sent by hand at `now`, or null when it may.
 * Checked in this order: finished, cancelled, approved by the owner, still cooling down.
 */
export function manualSendRefusal(
  reminder: Pick<StoredReminder, 'status' | 'ownerApproved' | 'sentNotificationAt'>,
  now: number,
  cooldownHours: number = RESEND_COOLDOWN_HOURS,
): string | null {
  if (reminder.status === 'DONE') return 'Nhắc lịch đã hoàn thành — không cần gửi nữa'
  if (reminder.status === 'CANCELLED') return 'Nhắc lịch đã huỷ — không thể gửi'
  if (reminder.ownerApproved) return 'Chủ nuôi đã duyệt — không cần gửi lại'
  if (reminder.sentNotificationAt !== null) {
    const remaining = Date.parse(reminder.sentNotificationAt) + cooldownHours * HOUR_MS - now
    if (remaining > 0) return `Chờ thêm ${Math.ceil(remaining / HOUR_MS)} giờ để gửi lại`
  }
  return null
}

/** Only an open reminder can be edited or cancelled. */
export function changeRefusal(reminder: Pick<StoredReminder, 'status'>): string | null {
  if (reminder.status === 'DONE') return 'Nhắc lịch đã hoàn thành — không thể thay đổi.'
  if (reminder.status === 'CANCELLED') return 'Nhắc lịch đã huỷ — không thể thay đổi.'
  return null
}
