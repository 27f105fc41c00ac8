export type ReminderType = 'VACCINE' | 'CHECKUP' | 'DEWORM' | 'MEDICINE' | 'FEEDING' | 'GROOMING' | 'OTHER'
export type ReminderChannel = 'PUSH' | 'SMS' | 'ZALO' | 'EMAIL'

export interface StoredReminder {
  id: string
  providerId: string
  petId: string
  customerId: string
  type: ReminderType
  title: string
  dueDate: string
  channels: ReminderChannel[]
  note: string | null
  status: 'ACTIVE' | 'DONE' | 'CANCELLED'
  sentNotificationAt: string | null
  ownerApproved: boolean
  doneAt: string | null
  /** Every delivery attempt, oldest first. */
  sendLogs: StoredSendLog[]
}

export type SendLogStatus = 'SENT' | 'SKIPPED' | 'FAILED' | 'CAPPED'

/** One delivery of a reminder on one channel. */
export interface StoredSendLog {
  id: string
  channel: ReminderChannel
  status: SendLogStatus
  /** Who or what sent it: the staff member's name, or the automatic schedule. */
  source: { kind: 'MANUAL'; staffName: string } | { kind: 'AUTO' }
  sentAt: string
  content: string | null
}

/** The clinic's reminder figures as they stood a week ago, the base of the week-on-week changes. */
export interface ReminderWeekBaseline {
  providerId: string
  total: number
  dueSoon: number
  overdue: number
  doneThisWeek: number
}
