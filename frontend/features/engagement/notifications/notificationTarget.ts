import type { UserNotificationEntry } from '../model'

type Targeted = Pick<UserNotificationEntry, 'type' | 'targetId' | 'redirectLink'>

/** Where clicking a notification leads: its own link, else the page of its kind; null for none. */
export function notificationTarget(notification: Targeted): string | null {
  if (notification.redirectLink) return notification.redirectLink
  const id = notification.targetId ? encodeURIComponent(notification.targetId) : null
  switch (notification.type) {
    case 'BOOKING':
      return id ? `/appointments/${id}` : '/appointments'
    case 'CHAT':
      return '/messages'
    case 'MEDICAL_RECORD':
      return id ? `/records/${id}` : '/records'
    case 'REMINDER':
      return '/reminders'
    default:
      return null
  }
}

