import { type RepositoryCall, segment, useRepositoryCall } from '@core'
import { userNotificationListSchema } from '../model'

const BASE = '/api/v1/notifications'

function countOf(answer: unknown): number {
  if (typeof answer !== 'object' || answer === null) return 0
  const count: unknown = Reflect.get(answer, 'count')
  return typeof count === 'number' && Number.isFinite(count) ? count : 0
}

export function createNotificationRepository(call: RepositoryCall) {
  return {
    list: (unreadOnly = false) => call('GET', BASE, { unreadOnly }, { schema: userNotificationListSchema }),
    /** The number of unread notifications; 0 when the answer carries no count. */
    unreadCount: async (): Promise<number> => countOf(await call('GET', `${BASE}/unread-count`)),
    markRead: async (id: string): Promise<void> => {
      await call('PATCH', `${BASE}/${segment(id)}/read`)
    },
    markAllRead: async (): Promise<void> => {
      await call('PATCH', `${BASE}/read-all`)
    },
  }
}

export type NotificationRepository = ReturnType<typeof createNotificationRepository>

export function useNotificationRepository(): NotificationRepository {
  return createNotificationRepository(useRepositoryCall())
}
