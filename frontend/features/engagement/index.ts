import { registerHeaderAction, registerOverlay, registerSignedInHook } from '@core'
import NotificationBell from './notifications/NotificationBell.vue'
import AppPushNotification from './notifications/AppPushNotification.vue'
import { enablePush } from './push/pushRegistration'

export { useChatRepository, type ChatRepository } from './api/chatRepository'
export { useReminderRepository, type ReminderRepository } from './api/reminderRepository'

/** Plugs the engagement area into the main layout: push registration starts for a signed-in user. */
export function installEngagement(): void {
  registerSignedInHook({ id: 'push-registration', run: enablePush })
  registerHeaderAction({ id: 'notification-bell', component: NotificationBell })
  registerOverlay({ id: 'push-toasts', component: AppPushNotification })
}
