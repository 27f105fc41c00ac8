import { createPinia, setActivePinia } from 'pinia'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { useAuthStore } from './authStore'

describe('useAuthStore', () => {
  beforeEach(() => {
    localStorage.clear()
    sessionStorage.clear()
    setActivePinia(createPinia())
  })

  it('starts from stored tokens and provider', () => {
    localStorage.setItem('auth_token', 'access')
    localStorage.setItem('current_provider_id', 'p1')
    const auth = useAuthStore()
    expect(auth.token).toBe('access')
    expect(auth.isAuthenticated).toBe(true)
    expect(auth.currentProviderId).toBe('p1')
    expect(auth.isRehydrated).toBe(false)
  })

  it('rehydrates both tokens and the cached user, once', async () => {
    localStorage.setItem('auth_token', 'access')
    localStorage.setItem('auth_refresh_token', 'refresh')
    localStorage.setItem('auth_user', JSON.stringify({ email: 'lan@clinic.vn', fullName: 'Lan', avatarUrl: null }))
    const auth = useAuthStore()
    await auth.rehydrate()
    expect(auth.isRehydrated).toBe(true)
    expect(auth.refreshToken).toBe('refresh')
    expect(auth.user?.email).toBe('lan@clinic.vn')
  })

  it('drops an unreadable cached user without signing out', async () => {
    localStorage.setItem('auth_token', 'access')
    localStorage.setItem('auth_refresh_token', 'refresh')
    localStorage.setItem('auth_user', '{broken')
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
    const auth = useAuthStore()
    await auth.rehydrate()
    expect(auth.user).toBeNull()
    expect(auth.isAuthenticated).toBe(true)
    expect(localStorage.getItem('auth_user')).toBeNull()
    expect(warn).toHaveBeenCalledWith('Failed to parse cached auth_user, clearing it:', expect.anything())
  })

  it('clearing the state removes the sign-in and every stored list filter', () => {
    for (const [k, v] of Object.entries({ auth_token: 'a', auth_refresh_token: 'r', auth_user: '{}', current_provider_id: 'p', sidebar_collapsed: 'true' })) {
      localStorage.setItem(k, v)
    }
    sessionStorage.setItem('filters:v2:customers', '{}')
    sessionStorage.setItem('keep', '1')
    const auth = useAuthStore()
    auth.clearAuthState()
    expect(auth.isAuthenticated).toBe(false)
    expect(auth.currentProviderId).toBeNull()
    expect(Object.keys({ ...localStorage })).toEqual(['sidebar_collapsed'])
    expect(Object.keys({ ...sessionStorage })).toEqual(['keep'])
  })
})
