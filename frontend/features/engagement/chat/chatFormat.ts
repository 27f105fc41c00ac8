import { format, isSameDay, isSameYear, isValid, parseISO, subDays } from 'date-fns'

/** A date-time text as a Date; null when it cannot be read. */
export function readTime(text: string | null | undefined): Date | null {
  if (!text) return null
  const time = parseISO(text)
  return isValid(time) ? time : null
}

function formatted(text: string | null | undefined, pattern: string): string {
  const time = readTime(text)
  return time === null ? '' : format(time, pattern)
}

export const timeOfDay = (text: string | null | undefined) => formatted(text, 'HH:mm')
export const dayAndTime = (text: string | null | undefined) => formatted(text, 'dd/MM HH:mm')

/** The time shown in the conversation list: HH:mm today, else dd/MM. */
export function listTime(text: string | null, now: Date): string {
  const time = readTime(text)
  if (time === null) return ''
  return format(time, isSameDay(time, now) ? 'HH:mm' : 'dd/MM')
}

/** The label of a day divider in the thread. */
export function dayLabel(time: Date, now: Date): string {
  if (isSameDay(time, now)) return 'Hôm nay'
  if (isSameDay(time, subDays(now, 1))) return 'Hôm qua'
  return format(time, isSameYear(time, now) ? 'dd/MM' : 'dd/MM/yyyy')
}

export interface BadgeLook {
  label: string
  variant: 'warning' | 'success' | 'primary' | 'danger' | 'secondary'
}

const APPOINTMENT_STATUS: Record<string, BadgeLook> = {
  PENDING: { label: 'Chờ xác nhận', variant: 'warning' },
  CONFIRMED: { label: 'Đã xác nhận', variant: 'success' },
  COMPLETED: { label: 'Hoàn thành', variant: 'primary' },
  CANCELLED: { label: 'Đã huỷ', variant: 'danger' },
  DECLINED: { label: 'Bị từ chối', variant: 'danger' },
}

const HEALTH_STATUS: Record<string, BadgeLook> = {
  STABLE: { label: 'Ổn định', variant: 'success' },
  MONITORING: { label: 'Đang theo dõi', variant: 'warning' },
  AT_RISK: { label: 'Cần chú ý', variant: 'danger' },
}

export const appointmentStatusBadge = (status: string): BadgeLook => APPOINTMENT_STATUS[status] ?? { label: status, variant: 'secondary' }
export const healthBadge = (status: string): BadgeLook => HEALTH_STATUS[status] ?? { label: status, variant: 'secondary' }
