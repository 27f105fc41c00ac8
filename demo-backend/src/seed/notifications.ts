import type { StoredAppointment } from '../appointments/model.ts'
import type { StoredChatMessage } from '../chat/model.ts'
import type { StoredNotification } from '../notifications/model.ts'
import type { StoredRecordEntry } from '../records/model.ts'
import type { SeedClock } from './time.ts'

const AN_BINH = 'prov-an-binh'

/** Cards the clinic sent into chats: a booked appointment and a reminder. */
export function seedChatCards(clock: SeedClock, appointments: readonly StoredAppointment[]): StoredChatMessage[] {
  const nowMs = clock.now.getTime()
  const minutesAgo = (minutes: number) => new Date(nowMs - minutes * 60_000).toISOString()
  const booked = appointments.find(
    (appointment) => appointment.providerId === AN_BINH && appointment.customerId === 'cust-ab-01' && ['PENDING', 'CONFIRMED'].includes(appointment.status),
  )
  const cards: StoredChatMessage[] = [
    {
      id: 'msg-ab-card-02',
      providerId: AN_BINH,
      customerId: 'cust-ab-01',
      senderType: 'PROVIDER',
      content: 'Nhắc lịch tiêm cho bé',
      createdAt: minutesAgo(288),
      readByProvider: true,
      messageType: 'REMINDER_CARD',
      refId: 'rem-ab-01',
    },
  ]
  if (booked !== undefined) {
    cards.unshift({
      id: 'msg-ab-card-01',
      providerId: AN_BINH,
      customerId: 'cust-ab-01',
      senderType: 'PROVIDER',
      content: 'Lịch hẹn của bé đã được đặt',
      createdAt: minutesAgo(289),
      readByProvider: true,
      messageType: 'APPOINTMENT_CARD',
      refId: booked.id,
    })
  }
  return cards
}

/** The staff's notification list of An Bình: one or more of every kind, the oldest already read. */
export function seedNotifications(
  clock: SeedClock,
  appointments: readonly StoredAppointment[],
  records: readonly StoredRecordEntry[],
): StoredNotification[] {
  const pending = appointments.find((appointment) => appointment.providerId === AN_BINH && appointment.status === 'PENDING')
  const record = records.find((entry) => entry.providerId === AN_BINH)
  const hoursAgo = (hours: number) => clock.hoursFromNow(-hours)
  const everyone = (entry: Omit<StoredNotification, 'providerId' | 'userId' | 'readBy'>, read: boolean): StoredNotification => ({
    providerId: AN_BINH,
    userId: null,
    readBy: read ? ['user-owner', 'user-vet', 'user-reception'] : [],
    ...entry,
  })
  return [
    everyone({ id: 'ntf-ab-01', type: 'BOOKING', title: 'Lịch hẹn mới', content: 'Khách hàng vừa đặt lịch khám tổng quát qua ứng dụng.', createdAt: hoursAgo(0.2), ...(pending ? { targetId: pending.id } : {}) }, false),
    everyone({ id: 'ntf-ab-02', type: 'CHAT', title: 'Tin nhắn mới từ Phạm Minh Khoa', content: 'Dạ cảm ơn. Bé có cần nhịn ăn trước không ạ?', createdAt: hoursAgo(0.75), targetId: 'cust-ab-01' }, false),
    everyone({ id: 'ntf-ab-03', type: 'REMINDER', title: 'Nhắc lịch đến hạn', content: 'Tiêm nhắc vaccine 4 bệnh cho Miu đã quá hạn 4 ngày.', createdAt: hoursAgo(3) }, false),
    everyone({ id: 'ntf-ab-04', type: 'AI_CHECK', title: 'Kiểm tra tự động', content: 'Có 2 mặt hàng trong kho sắp hết hạn sử dụng trong 30 ngày tới.', createdAt: hoursAgo(5) }, false),
    everyone({ id: 'ntf-ab-05', type: 'MEDICAL_RECORD', title: 'Bệnh án đã được cập nhật', content: 'Bác sĩ đã thêm lượt khám mới vào bệnh án.', createdAt: hoursAgo(26), ...(record ? { targetId: record.id } : {}) }, true),
    everyone({ id: 'ntf-ab-06', type: 'AI_CHECK', title: 'Báo cáo doanh thu tuần', content: 'Báo cáo tuần trước đã sẵn sàng.', createdAt: hoursAgo(50), redirectLink: '/reports' }, true),
    everyone({ id: 'ntf-ab-07', type: 'BOOKING', title: 'Lịch hẹn đã huỷ', content: 'Một lịch hẹn buổi chiều đã bị khách huỷ.', createdAt: hoursAgo(24 * 9) }, true),
  ]
}
