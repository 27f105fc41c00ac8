import { defineStore } from 'pinia'
import { computed, ref } from 'vue'
import { clearPersistedFilters } from '../filters/usePersistedFilters'
import { navigateTo } from '../router/appNavigation'
import {
  AUTH_REFRESH_TOKEN_KEY,
  AUTH_TOKEN_KEY,
  AUTH_USER_KEY,
  CURRENT_PROVIDER_ID_KEY,
  browserLocalStorage,
  browserSessionStorage,
  readStorage,
  writeStorage,
} from './storageKeys'
import type { AuthUser } from './types'

function parseStoredUser(raw: string | null): AuthUser | null {
  if (raw === null) return null
  const parsed: unknown = JSON.parse(raw)
  return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as AuthUser) : null
}

/** The one sign-in state of the front end, initialised from local storage on first use. */
export const useAuthStore = defineStore('auth', () => {
  const storage = browserLocalStorage()

  const token = ref<string | null>(readStorage(storage, AUTH_TOKEN_KEY))
  const refreshToken = ref<string | null>(readStorage(storage, AUTH_REFRESH_TOKEN_KEY))
  const user = ref<AuthUser | null>(null)
  const currentProviderId = ref<string | null>(readStorage(storage, CURRENT_PROVIDER_ID_KEY))
  const isRehydrated = ref(false)

  const isAuthenticated = computed(() => typeof token.value === 'string' && token.value.length > 0)

  function restoreCachedUser(): void {
    try {
      user.value = parseStoredUser(readStorage(storage, AUTH_USER_KEY))
    } catch (error) {
      console.warn('Failed to parse cached auth_user, clearing it:', error)
      writeStorage(storage, AUTH_USER_KEY, null)
      user.value = null
    }
  }

  /** Restores the stored sign-in once per start; later calls do nothing. */
  async function rehydrate(): Promise<void> {
    if (isRehydrated.value) return
    try {
      const storedToken = readStorage(storage, AUTH_TOKEN_KEY)
      const storedRefresh = readStorage(storage, AUTH_REFRESH_TOKEN_KEY)
      if (storedToken && storedRefresh) {
        token.value = storedToken
        refreshToken.value = storedRefresh
        restoreCachedUser()
      }
    } finally {
      isRehydrated.value = true
    }
  }

  function clearAuthState(): void {
    token.value = null
    refreshToken.value = null
    user.value = null
    currentProviderId.value = null
    for (const key of [AUTH_TOKEN_KEY, AUTH_REFRESH_TOKEN_KEY, AUTH_USER_KEY, CURRENT_PROVIDER_ID_KEY]) {
      writeStorage(storage, key, null)
    }
    clearPersistedFilters(browserSessionStorage())
  }

  /** Signs out locally and goes to the sign-in page. */
  async function logout(): Promise<void> {
    clearAuthState()
    try {
      await navigateTo('/login')
    } catch (error) {
      console.error('Navigation to /login after logout failed:', error)
    }
  }

  return {
    token,
    refreshToken,
    user,
    currentProviderId,
    isRehydrated,
    isAuthenticated,
    rehydrate,
    clearAuthState,
    logout,
  }
})

export type AuthStore = ReturnType<typeof useAuthStore>
