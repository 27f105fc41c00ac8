import { describe, expect, it, vi } from 'vitest'
import { createRefreshCoordinator } from './refreshCoordinator'
import { createMemoryStorage } from './testing/fakeBackend'

function setup(requestRefresh: (refreshToken: string) => Promise<unknown>) {
  const memory = createMemoryStorage({
    auth_token: 'old-access',
    auth_refresh_token: 'old-refresh',
    auth_user: '{}',
    current_provider_id: 'clinic-1',
  })
  const onSessionExpired = vi.fn()
  const coordinator = createRefreshCoordinator({ storage: memory.storage, requestRefresh, onSessionExpired })
  return { memory, onSessionExpired, coordinator }
}

describe('refresh coordinator', () => {
  it.each([
    ['https://api.clinic.test/api/v1/appointments', true],
    ['https://api.clinic.test/api/v1/auth/refresh', false],
    ['/api/v1/auth/refresh?x=1', false],
  ])('allows a refresh for %s: %s', (url, expected) => {
    const { coordinator } = setup(async () => ({}))
    expect(coordinator.canRefresh(url)).toBe(expected)
  })

  it('allows no refresh without a stored refresh token', () => {
    const { coordinator, memory } = setup(async () => ({}))
    memory.storage.removeItem('auth_refresh_token')
    expect(coordinator.canRefresh('/api/v1/appointments')).toBe(false)
  })

  it('treats an answer without an access token as a failed refresh', async () => {
    const { coordinator, memory, onSessionExpired } = setup(async () => ({ refreshToken: 'r' }))
    await expect(coordinator.refreshAccessToken()).rejects.toThrow('no access token')
    expect(memory.snapshot()).toEqual({ current_provider_id: 'clinic-1' })
    expect(onSessionExpired).toHaveBeenCalledTimes(1)
  })

  it('is free for a new refresh after one that failed at once', async () => {
    const requestRefresh = vi.fn((): Promise<unknown> => {
      throw new Error('offline')
    })
    const { coordinator, memory } = setup(requestRefresh)
    await expect(coordinator.refreshAccessToken()).rejects.toThrow('offline')
    expect(coordinator.isRefreshing).toBe(false)

    memory.storage.setItem('auth_refresh_token', 'another')
    requestRefresh.mockImplementation(async () => ({ accessToken: 'a2', refreshToken: 'r2', user: {} }))
    await expect(coordinator.refreshAccessToken()).resolves.toBe('a2')
    expect(requestRefresh).toHaveBeenLastCalledWith('another')
  })
})
