export type NotificationType = 'BOOKING' | 'CHAT' | 'MEDICAL_RECORD' | 'REMINDER' | 'AI_CHECK' | (string & {})

/** An in-app notification for the staff of a clinic. */
export interface StoredNotification {
  id: string
  providerId: string
  /** The one staff member it is meant for; null for everyone of the clinic. */
  userId: string | null
  type: NotificationType
  title: string
  content: string
  createdAt: string
  targetId?: string
  redirectLink?: string
  /** Users who have read it. */
  readBy: string[]
}

/** A browser's push registration, owned by the user who registered it. */
export interface StoredDeviceToken {
  token: string
  platform: string
  userId: string
  registeredAt: string
}
