import type { SeedData } from '../seed/index.ts'
import type { StoredNotification } from './model.ts'

export interface NotificationView {
  id: string
  type: string
  title: string
  content: string
  read: boolean
  createdAt: string
  targetId?: string
  redirectLink?: string
}

export function notificationView(notification: StoredNotification, userId: string): NotificationView {
  return {
    id: notification.id,
    type: notification.type,
    title: notification.title,
    content: notification.content,
    read: notification.readBy.includes(userId),
    createdAt: notification.createdAt,
    ...(notification.targetId !== undefined ? { targetId: notification.targetId } : {}),
    ...(notification.redirectLink !== undefined ? { redirectLink: notification.redirectLink } : {}),
  }
}

/** What one staff member of a clinic sees, newest first. */
export function notificationsFor(data: SeedData, providerId: string, userId: string): StoredNotification[] {
  return data.notifications
    .filter((entry) => entry.providerId === providerId && (entry.userId === null || entry.userId === userId))
    .sort((a, b) => Date.parse(b.createdAt) - Date.parse(a.createdAt))
}

export function unreadCountFor(data: SeedData, providerId: string, userId: string): number {
  return notificationsFor(data, providerId, userId).filter((entry) => !entry.readBy.includes(userId)).length
}

export function markRead(notification: StoredNotification, userId: string): void {
  if (!notification.readBy.includes(userId)) notification.readBy.push(userId)
}

let sequence = 0

export function nextNotificationId(): string {
  sequence += 1
  return `ntf-${Date.now().toString(36)}-${sequence}`
}
