import { registerSignedInHook } from '@core'
import { enablePush } from './push/pushRegistration'

export { useChatRepository, type ChatRepository } from './api/chatRepository'
export { useReminderRepository, type ReminderRepository } from './api/reminderRepository'

/** Plugs the engagement area into the main layout: push registration starts for a signed-in user. */
export function installEngagement(): void {
  registerSignedInHook({ id: 'push-registration', run: enablePush })
}
