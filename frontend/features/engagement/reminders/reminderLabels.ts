import type { BadgeVariant } from '@ui'

/** Reminder types; `offered` ones can be chosen in the filter and when creating. */
export const REMINDER_TYPES = [
  { value: 'VACCINE', label: 'Tiêm vaccine', offered: true },
  { value: 'CHECKUP', label: 'Khám định kỳ', offered: true },
  { value: 'DEWORM', label: 'Tẩy giun', offered: true },
  { value: 'MEDICINE', label: 'Nhắc uống thuốc', offered: false },
  { value: 'FEEDING', label: 'Nhắc cho ăn', offered: false },
  { value: 'GROOMING', label: 'Grooming', offered: true },
  { value: 'OTHER', label: 'Khác', offered: true },
] as const

export const OFFERED_TYPES = REMINDER_TYPES.filter((type) => type.offered).map(({ value, label }) => ({ value, label }))

export function typeLabel(type: string | null | undefined): string {
  return REMINDER_TYPES.find((entry) => entry.value === type)?.label ?? type ?? ''
}

interface ChannelLook {
  label: string
  badge: BadgeVariant
  bar: string
}

const CHANNELS: Record<string, ChannelLook> = {
  PUSH: { label: 'Thông báo đẩy', badge: 'primary', bar: 'bg-brand-500' },
  SMS: { label: 'SMS', badge: 'success', bar: 'bg-emerald-500' },
  ZALO: { label: 'Zalo', badge: 'info', bar: 'bg-blue-500' },
  EMAIL: { label: 'Email', badge: 'primary', bar: 'bg-amber-500' },
}

export function channelLook(channel: string): ChannelLook {
  return CHANNELS[channel] ?? { label: channel, badge: 'secondary', bar: 'bg-slate-400' }
}

export const STATUSES = [
  { value: 'ACTIVE', label: 'Đang hoạt động', badge: 'info' },
  { value: 'DONE', label: 'Đã hoàn thành', badge: 'success' },
  { value: 'CANCELLED', label: 'Đã huỷ', badge: 'danger' },
] as const

export function statusLook(status: string): { label: string; badge: BadgeVariant } {
  return STATUSES.find((entry) => entry.value === status) ?? { label: status, badge: 'secondary' }
}

const SEND_STATUS_BADGES: Record<string, BadgeVariant> = { SENT: 'success', SKIPPED: 'warning', FAILED: 'danger', CAPPED: 'danger' }

export function sendStatusBadge(status: string | null | undefined): BadgeVariant {
  return SEND_STATUS_BADGES[status ?? ''] ?? 'secondary'
}
