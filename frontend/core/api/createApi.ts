import type { ApiFetcher } from './apiFetcher'
import { createAppointmentRepository } from './repositories/appointment'
import { createAuthRepository } from './repositories/auth'
import { createRepositoryCall } from './repositories/call'
import { createCareGuideRepository } from './repositories/careGuide'
import { createChatRepository } from './repositories/chat'
import { createDeviceTokenRepository } from './repositories/deviceToken'
import { createInventoryRepository } from './repositories/inventory'
import { createNotificationRepository } from './repositories/notification'
import { createProviderRepository } from './repositories/provider'
import { createReminderRepository } from './repositories/reminder'
import { createStaffRepository } from './repositories/staff'

/** The backend repositories, all sharing one fetcher. */
export function createApi(fetcher: ApiFetcher) {
  const call = createRepositoryCall(fetcher)
  return {
    auth: createAuthRepository(call),
    appointment: createAppointmentRepository(call),
    reminder: createReminderRepository(call),
    provider: createProviderRepository(call),
    chat: createChatRepository(call),
    deviceToken: createDeviceTokenRepository(call),
    notification: createNotificationRepository(call),
    careGuide: createCareGuideRepository(call),
    inventory: createInventoryRepository(call),
    staff: createStaffRepository(call),
  }
}

export type Api = ReturnType<typeof createApi>
