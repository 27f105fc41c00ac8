import type { TodayRow } from './todayTimeline'

export type ActionItemKind = 'pending' | 'highRisk' | 'overdue' | 'dueSoon' | 'unread'

/** A link row of "Cần xử lý ngay" or "Nhắc việc". */
export interface ActionItem {
  kind: ActionItemKind
  /** Stable key for lists. */
  key: string
  title: string
  subtitle: string
  to: string
}

export interface UrgentInputs {
  pendingCount: number
  todayRows: readonly TodayRow[]
  overdue: number
}

/** "Cần xử lý ngay": unconfirmed requests, today's high-risk cases in time order, overdue reminders. */
export function urgentItems({ pendingCount, todayRows, overdue }: UrgentInputs): ActionItem[] {
  const items: ActionItem[] = []
  if (pendingCount > 0) {
    items.push({
      kind: 'pending',
      key: 'pending',
      title: `${pendingCount} lịch hẹn chưa xác nhận`,
      subtitle: 'Vui lòng xác nhận để tránh khách huỷ',
      to: '/appointments',
    })
  }
  for (const row of todayRows) {
    if (!row.isHighRisk) continue
    items.push({
      kind: 'highRisk',
      key: `risk-${row.id}`,
      title: `${row.petName} (${row.speciesLabel})`,
      subtitle: `AI cảnh báo rủi ro cao · ${row.time} · ${row.ownerName}`,
      to: row.to,
    })
  }
  if (overdue > 0) {
    items.push({
      kind: 'overdue',
      key: 'overdue',
      title: `${overdue} nhắc lịch quá hạn`,
      subtitle: 'Cần liên hệ khách hàng sớm',
      to: '/reminders',
    })
  }
  return items
}

export interface ReminderInputs {
  dueSoon: number
  unreadCount: number
}

/** "Nhắc việc": reminders due soon and unread messages. */
export function reminderItems({ dueSoon, unreadCount }: ReminderInputs): ActionItem[] {
  const items: ActionItem[] = []
  if (dueSoon > 0) {
    items.push({
      kind: 'dueSoon',
      key: 'dueSoon',
      title: `${dueSoon} nhắc lịch sắp đến hạn`,
      subtitle: 'Trong 7 ngày tới',
      to: '/reminders',
    })
  }
  if (unreadCount > 0) {
    items.push({
      kind: 'unread',
      key: 'unread',
      title: `${unreadCount} tin nhắn chưa đọc`,
      subtitle: 'Từ khách hàng',
      to: '/messages',
    })
  }
  return items
}

export const EMPTY_URGENT_TEXT = 'Không có việc khẩn cần xử lý'
export const EMPTY_REMINDER_ITEMS_TEXT = 'Không có việc cần chú ý'
