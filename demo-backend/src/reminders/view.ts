import type { SeedData } from '../seed/index.ts'
import type { SendLogStatus, StoredReminder, StoredSendLog } from './model.ts'

const SEND_STATUS_LABELS: Record<SendLogStatus, string> = {
  SENT: 'Đã gửi',
  SKIPPED: 'Bỏ qua — thiếu thông tin liên hệ',
  FAILED: 'Gửi thất bại',
  CAPPED: 'Vượt hạn mức gửi trong ngày',
}

export function sendLogView(log: StoredSendLog) {
  return {
    id: log.id,
    channel: log.channel,
    status: log.status,
    statusLabel: SEND_STATUS_LABELS[log.status],
    sourceLabel: log.source.kind === 'AUTO' ? 'Hệ thống tự động' : `Gửi thủ công bởi ${log.source.staffName}`,
    sentAt: log.sentAt,
    content: log.content,
  }
}

/** A reminder as the list answers it; the detail adds its send history, newest first. */
export function reminderView(data: SeedData, reminder: StoredReminder, withLogs = false) {
  const customer = data.customers.find((candidate) => candidate.id === reminder.customerId)
  const pet = customer?.pets.find((candidate) => candidate.id === reminder.petId)
  const view = {
    id: reminder.id,
    petId: reminder.petId,
    pet: { name: pet?.name ?? null, species: pet?.species ?? null, avatarUrl: pet?.avatarUrl ?? null },
    customer: { fullName: customer?.fullName ?? null },
    type: reminder.type,
    title: reminder.title,
    dueDate: reminder.dueDate,
    channels: [...reminder.channels],
    note: reminder.note,
    status: reminder.status,
    sentNotificationAt: reminder.sentNotificationAt,
    ownerApproved: reminder.ownerApproved,
  }
  return withLogs ? { ...view, sendLogs: [...reminder.sendLogs].sort((a, b) => Date.parse(b.sentAt) - Date.parse(a.sentAt)).map(sendLogView) } : view
}
