import type { StoredChatMessage } from '../chat/model.ts'
import type { ReminderChannel, ReminderType, ReminderWeekBaseline, StoredReminder } from '../reminders/model.ts'
import type { SeedClock } from './time.ts'

type ReminderRow = [key: string, customer: string, pet: number, type: ReminderType, title: string, dueInDays: number, channels: ReminderChannel[], status: StoredReminder['status'], sentDaysAgo: number | null]

const AN_BINH_REMINDERS: ReminderRow[] = [
  ['01', '01', 0, 'VACCINE', 'Tiêm nhắc vaccine 5 bệnh cho Lu', 3, ['PUSH', 'ZALO'], 'ACTIVE', null],
  ['02', '02', 0, 'CHECKUP', 'Tái khám men tụy cho Bơ', 1, ['PUSH', 'SMS'], 'ACTIVE', 1],
  ['03', '03', 0, 'VACCINE', 'Tiêm nhắc vaccine 4 bệnh cho Miu', -4, ['PUSH'], 'ACTIVE', 6],
  ['04', '05', 0, 'DEWORM', 'Tẩy giun định kỳ cho Rex', -9, ['SMS'], 'ACTIVE', null],
  ['05', '07', 0, 'MEDICINE', 'Cho Vàng uống thuốc khớp buổi tối', -1, ['PUSH'], 'ACTIVE', 1],
  ['06', '11', 1, 'VACCINE', 'Tiêm phòng dại hằng năm cho Cún', 6, ['PUSH', 'EMAIL'], 'ACTIVE', null],
  ['07', '04', 0, 'GROOMING', 'Tắm sấy định kỳ cho Đậu', 12, ['ZALO'], 'ACTIVE', null],
  ['08', '06', 0, 'CHECKUP', 'Kiểm tra da cho Na', -2, ['PUSH'], 'DONE', 3],
  ['09', '12', 0, 'DEWORM', 'Tẩy giun cho Mực', -20, ['SMS'], 'CANCELLED', null],
  ['10', '08', 0, 'OTHER', 'Mua thêm thức ăn hạt cho Tôm', 25, ['PUSH'], 'ACTIVE', null],
]

export function seedReminders(clock: SeedClock): { reminders: StoredReminder[]; baselines: ReminderWeekBaseline[] } {
  const reminders = AN_BINH_REMINDERS.map(([key, customer, pet, type, title, dueInDays, channels, status, sentDaysAgo]) => ({
    id: `rem-ab-${key}`,
    providerId: 'prov-an-binh',
    petId: `pet-ab-${customer}-${pet + 1}`,
    customerId: `cust-ab-${customer}`,
    type,
    title,
    dueDate: clock.at(dueInDays, '09:00'),
    channels,
    note: null,
    status,
    sentNotificationAt: sentDaysAgo === null ? null : clock.daysFromNow(-sentDaysAgo),
    ownerApproved: status === 'ACTIVE' && dueInDays > 0,
    doneAt: status === 'DONE' ? clock.daysFromNow(-1) : null,
    sendLogs:
      sentDaysAgo === null
        ? []
        : [{ id: `log-ab-${key}-1`, channel: 'PUSH' as const, status: 'SENT' as const, source: { kind: 'AUTO' as const }, sentAt: clock.daysFromNow(-sentDaysAgo), content: title }],
  }))
  return {
    reminders,
    baselines: [
      { providerId: 'prov-an-binh', total: 8, dueSoon: 4, overdue: 4, doneThisWeek: 2 },
      { providerId: 'prov-mai-spa', total: 0, dueSoon: 0, overdue: 0, doneThisWeek: 0 },
    ],
  }
}

type MessageRow = [customer: string, sender: StoredChatMessage['senderType'], content: string, minutesAgo: number, read: boolean]

const AN_BINH_MESSAGES: MessageRow[] = [
  ['01', 'CUSTOMER', 'Chào phòng khám, mai em đưa Mochi qua tiêm được không ạ?', 300, true],
  ['01', 'PROVIDER', 'Dạ được ạ, phòng khám đã xếp lịch 8:30 sáng mai cho bé.', 290, true],
  ['01', 'CUSTOMER', 'Dạ cảm ơn. Bé có cần nhịn ăn trước không ạ?', 45, false],
  ['01', 'CUSTOMER', 'À với lại em gửi xe ở đâu ạ?', 44, false],
  ['02', 'CUSTOMER', 'Bơ vẫn nôn, em đưa bé qua ngay được không?', 20, false],
  ['04', 'CUSTOMER', 'Phòng khám ơi cho em dời lịch sang sáng mai nhé.', 1500, true],
  ['04', 'PROVIDER', 'Dạ phòng khám đã dời lịch sang 10:30 ạ.', 1490, true],
  ['07', 'CUSTOMER', 'Vàng dạo này đi lại khó khăn quá bác sĩ ơi.', 180, false],
  ['07', 'CUSTOMER', 'Em gửi thêm video bé đi lại nhé.', 179, false],
  ['07', 'CUSTOMER', 'Chiều nay bác sĩ có ở phòng khám không ạ?', 60, false],
  ['11', 'PROVIDER', 'Nhắc chị lịch tiêm phòng dại cho Cún vào tuần sau ạ.', 4000, true],
]

export function seedChatMessages(clock: SeedClock): StoredChatMessage[] {
  const nowMs = clock.now.getTime()
  return AN_BINH_MESSAGES.map(([customer, senderType, content, minutesAgo, read], index) => ({
    id: `msg-ab-${String(index + 1).padStart(3, '0')}`,
    providerId: 'prov-an-binh',
    customerId: `cust-ab-${customer}`,
    senderType,
    content,
    createdAt: new Date(nowMs - minutesAgo * 60_000).toISOString(),
    readByProvider: senderType === 'PROVIDER' || read,
  }))
}
