import { isBlankText } from '@ui'
import type { Reminder } from '../model'

const HOUR_MS = 3600_000
export const DEFAULT_COOLDOWN_HOURS = 24

export interface SendAvailability {
  allowed: boolean
  /** Why sending is not possible now; empty when allowed (or for an unknown status). */
  reason: string
}

/**
 * Whether staff may send a reminder by hand at `now`: only an open reminder the owner has not
 * approved, and not within `cooldownHours` of the last delivery.
 */
export function sendAvailability(
  reminder: Pick<Reminder, 'status' | 'ownerApproved' | 'sentNotificationAt'>,
  cooldownHours: number,
  now: number,
): SendAvailability {
  const sentAt = reminder.sentNotificationAt ? Date.parse(reminder.sentNotificationAt) : Number.NaN
  const remaining = Number.isNaN(sentAt) ? 0 : sentAt + cooldownHours * HOUR_MS - now
  const blocked = reminder.status !== 'ACTIVE' || reminder.ownerApproved === true || remaining > 0
  if (!blocked) return { allowed: true, reason: '' }
  if (reminder.status === 'DONE') return { allowed: false, reason: 'Nhắc lịch đã hoàn thành — không cần gửi nữa' }
  if (reminder.status === 'CANCELLED') return { allowed: false, reason: 'Nhắc lịch đã huỷ — không thể gửi' }
  if (reminder.ownerApproved === true) return { allowed: false, reason: 'Chủ nuôi đã duyệt — không cần gửi lại' }
  if (remaining > 0) return { allowed: false, reason: `Chờ thêm ${Math.ceil(remaining / HOUR_MS)} giờ để gửi lại` }
  return { allowed: false, reason: '' }
}

/** An open reminder whose due date has passed. */
export function isOverdue(reminder: Pick<Reminder, 'status' | 'dueDate'>, now: number): boolean {
  return reminder.status === 'ACTIVE' && Date.parse(reminder.dueDate) < now
}

/** A day picked without a time (local midnight) is sent at 09:00; any other time unchanged. */
export function dueDateForSending(due: Date): string {
  const isMidnight = due.getHours() === 0 && due.getMinutes() === 0 && due.getSeconds() === 0 && due.getMilliseconds() === 0
  if (!isMidnight) return due.toISOString()
  const at = new Date(due)
  at.setHours(9, 0, 0, 0)
  return at.toISOString()
}

export type ReminderFieldErrors = Partial<Record<'petId' | 'title' | 'dueDate', string>>

const startOfDay = (day: Date) => new Date(day.getFullYear(), day.getMonth(), day.getDate())

/**
 * The refusals of the creation and edit forms; empty when the form may be sent. `storedDueDate`
 * (edit form) is the reminder's own due date: left unchanged it stands even when it has passed.
 */
export function validateReminderForm(
  form: { petId?: string | null; title: string; dueDate: Date | null },
  now: Date,
  needsPet: boolean,
  storedDueDate?: Date,
): ReminderFieldErrors {
  const errors: ReminderFieldErrors = {}
  if (needsPet && !form.petId) errors.petId = 'Vui lòng chọn thú cưng'
  if (isBlankText(form.title)) errors.title = 'Vui lòng nhập nội dung nhắc'
  if (!form.dueDate) errors.dueDate = 'Vui lòng chọn ngày đến hạn'
  else if (form.dueDate.getTime() === storedDueDate?.getTime()) {
    // Untouched: an overdue reminder can still be renamed or re-noted.
  } else if (form.dueDate.getTime() < startOfDay(now).getTime()) {
    errors.dueDate = 'Ngày đến hạn không được trước ngày hiện tại'
  }
  return errors
}

/** The due date offered for a suggestion: its own, or today when it has already passed. */
export function offeredDueDate(suggestedDueDate: string, now: Date): Date {
  const suggested = new Date(suggestedDueDate)
  if (Number.isNaN(suggested.getTime()) || suggested.getTime() < startOfDay(now).getTime()) return startOfDay(now)
  return suggested
}

/** "dd/mm/yyyy" in local time; "—" without a date. */
export function formatDay(value: string | null | undefined): string {
  if (!value) return '—'
  const date = new Date(value)
  if (Number.isNaN(date.getTime())) return '—'
  const two = (n: number) => String(n).padStart(2, '0')
  return `${two(date.getDate())}/${two(date.getMonth() + 1)}/${date.getFullYear()}`
}

/** "HH:mm", 24-hour, local time; empty without a date. */
export function formatClock(value: string | null | undefined): string {
  if (!value) return ''
  const date = new Date(value)
  if (Number.isNaN(date.getTime())) return ''
  return `${String(date.getHours()).padStart(2, '0')}:${String(date.getMinutes()).padStart(2, '0')}`
}

/** The trend line of a statistic card: the absolute change with "%", none for null, absent or 0. */
export function trendOf(delta: number | null | undefined): { text: string; direction: 'up' | 'down' } | null {
  if (delta === null || delta === undefined || delta === 0 || Number.isNaN(delta)) return null
  return { text: `${Math.abs(delta)}%`, direction: delta < 0 ? 'down' : 'up' }
}
