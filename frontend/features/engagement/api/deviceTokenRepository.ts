import { type RepositoryCall, useRepositoryCall } from '@core'
import type { DevicePlatform } from '../model'

export function createDeviceTokenRepository(call: RepositoryCall) {
  return {
    register: async (token: string, platform: DevicePlatform = 'WEB'): Promise<void> => {
      await call('POST', '/api/v1/device-tokens', { token, platform })
    },
    unregister: async (token: string): Promise<void> => {
      await call('POST', '/api/v1/device-tokens/unregister', { token })
    },
  }
}

export type DeviceTokenRepository = ReturnType<typeof createDeviceTokenRepository>

export function useDeviceTokenRepository(): DeviceTokenRepository {
  return createDeviceTokenRepository(useRepositoryCall())
}
