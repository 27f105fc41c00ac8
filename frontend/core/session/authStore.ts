import { defineStore } from 'pinia'
import { computed, ref } from 'vue'
import { installedTokens, useTokens } from '../app/installApi'
import { useAuthRepository } from './authRepository'
import { isPageLeaving } from '../app/pageLifecycle'
import { clearFormDrafts } from '../drafts/formDrafts'
import { clearPersistedFilters } from '../filters/usePersistedFilters'
import { getAppRouter, navigateTo } from '../router/appNavigation'
import { authFailureMessage, autoSelectedProviderId, isProviderOwner, isSessionRefused, safeRedirectPath } from './sessionRules'
import { browserLocalStorage, browserSessionStorage } from '../app/browserStorage'
import {
  AUTH_REFRESH_TOKEN_KEY,
  AUTH_TOKEN_KEY,
  AUTH_USER_KEY,
  CURRENT_PROVIDER_ID_KEY,
  readStorage,
  writeStorage,
} from './storageKeys'
import type { AuthResponse, AuthResult, AuthUser, StaffRole } from './types'

function parseStoredUser(raw: string | null): AuthUser | null {
  if (raw === null) return null
  const parsed: unknown = JSON.parse(raw)
  return typeof parsed === 'object' && parsed !== null && !Array.isArray(parsed) ? (parsed as AuthUser) : null
}

/** Writes the sign-in to storage, except while the page is being left. */
function writeSession(storage: Storage | undefined, key: string, value: string | null): void {
  if (isPageLeaving()) return
  writeStorage(storage, key, value)
}

/** The "redirect" query parameter of the route being shown. */
function currentRedirectQuery(): unknown {
  return getAppRouter()?.currentRoute.value.query.redirect
}

/** What a signed-in user kept in session storage: the list filters and the forms' unsaved drafts. */
function forgetSessionData(): void {
  const session = browserSessionStorage()
  clearPersistedFilters(session)
  clearFormDrafts(session)
}

async function goTo(path: string): Promise<void> {
  try {
    await navigateTo(path)
  } catch (error) {
    console.error(`Navigation to ${path} failed:`, error)
  }
}

/** The one sign-in state of the front end, initialised from local storage on first use. */
export const useAuthStore = defineStore('auth', () => {
  const storage = browserLocalStorage()

  const token = ref<string | null>(readStorage(storage, AUTH_TOKEN_KEY))
  const refreshToken = ref<string | null>(readStorage(storage, AUTH_REFRESH_TOKEN_KEY))
  const user = ref<AuthUser | null>(null)
  const currentProviderId = ref<string | null>(readStorage(storage, CURRENT_PROVIDER_ID_KEY))
  const isRehydrated = ref(false)
  /**
   * True while the stored sign-in could not be confirmed because the backend did not answer
   * (no network, a cancelled call, a server failure). The user stays signed in with the cached
   * record; the check runs again when the network returns or on the next navigation.
   */
  const serverUnreachable = ref(false)
  let rehydration: Promise<void> | null = null
  let confirmation: Promise<void> | null = null

  const isAuthenticated = computed(() => typeof token.value === 'string' && token.value.length > 0)
  /** Whether the user owns the current clinic. */
  const isOwner = computed(() => isProviderOwner(user.value, currentProviderId.value))

  function setCurrentProviderId(providerId: string): void {
    // A draft belongs to the clinic it was written in.
    if (providerId !== currentProviderId.value) clearFormDrafts(browserSessionStorage())
    currentProviderId.value = providerId
    writeSession(storage, CURRENT_PROVIDER_ID_KEY, providerId)
  }

  function selectProviderFor(signedIn: AuthUser): void {
    const selected = autoSelectedProviderId(signedIn.providers, currentProviderId.value)
    if (selected !== null && selected !== currentProviderId.value) setCurrentProviderId(selected)
  }

  function setUser(next: AuthUser): void {
    user.value = next
    writeSession(storage, AUTH_USER_KEY, JSON.stringify(next))
  }

  function storeAuthResponse(answer: AuthResponse): void {
    token.value = answer.accessToken
    refreshToken.value = answer.refreshToken
    useTokens().store({ accessToken: answer.accessToken, refreshToken: answer.refreshToken, user: answer.user })
    user.value = answer.user
    selectProviderFor(answer.user)
  }

  /**
   * Runs a sign-in call; on success stores its answer and goes to `destination`, on failure
   * stores nothing and reports the backend's message, the error's own text or `fallback`.
   */
  async function signInWith(call: () => Promise<AuthResponse>, fallback: string, destination: () => string): Promise<AuthResult> {
    let answer: AuthResponse
    try {
      answer = await call()
    } catch (error) {
      return { success: false, error: authFailureMessage(error, fallback) }
    }
    storeAuthResponse(answer)
    await goTo(destination())
    return { success: true }
  }

  /** Trades a Google ID token for the portal's tokens and goes to the requested screen. */
  function loginWithGoogle(idToken: string, requiredRole?: StaffRole): Promise<AuthResult> {
    return signInWith(() => useAuthRepository().loginWithGoogle(idToken, requiredRole), 'Google login failed', () =>
      safeRedirectPath(currentRedirectQuery()),
    )
  }

  /** Joins a clinic through an invitation and signs in as the invited account. */
  function acceptStaffInvite(inviteToken: string, idToken: string): Promise<AuthResult> {
    return signInWith(() => useAuthRepository().acceptStaffInvite(inviteToken, idToken), 'Chấp nhận lời mời thất bại', () => '/')
  }

  function forgetSignIn(): void {
    token.value = null
    refreshToken.value = null
    user.value = null
    serverUnreachable.value = false
  }

  function clearAuthState(): void {
    forgetSignIn()
    currentProviderId.value = null
    if (isPageLeaving()) return
    const tokens = installedTokens()
    if (tokens) tokens.clear()
    for (const key of [AUTH_TOKEN_KEY, AUTH_REFRESH_TOKEN_KEY, AUTH_USER_KEY, CURRENT_PROVIDER_ID_KEY]) {
      writeStorage(storage, key, null)
    }
    forgetSessionData()
  }

  /**
   * Signs out locally, goes to the sign-in page, then revokes the refresh token on the
   * backend. The stored refresh token is the live one (the API client rotates it on every
   * refresh), so it is preferred over the one held since sign-in.
   */
  async function logout(): Promise<void> {
    const liveRefreshToken = readStorage(storage, AUTH_REFRESH_TOKEN_KEY) || refreshToken.value
    clearAuthState()
    await goTo('/login')
    if (!liveRefreshToken) return
    try {
      await useAuthRepository().logout(liveRefreshToken, false)
    } catch (error) {
      console.error('Failed to log out from backend:', error)
    }
  }

  /**
   * The API client could not refresh the access token and has removed the stored tokens and
   * user: forget them here too (the clinic choice stays for the next sign-in) and go to sign-in.
   */
  function endExpiredSession(): void {
    forgetSignIn()
    void goTo('/login')
  }

  /** Another window signed out (or its refresh was refused): follow it without writing anything. */
  function followSignOutElsewhere(): void {
    if (!isAuthenticated.value) return
    forgetSignIn()
    currentProviderId.value = readStorage(storage, CURRENT_PROVIDER_ID_KEY)
    forgetSessionData()
    void goTo('/login')
  }

  /**
   * Asks the backend who is signed in. Signs out only when the backend refuses the session;
   * when it cannot be reached the stored sign-in and the cached user stay, and the layout says so.
   */
  async function askCurrentUser(): Promise<void> {
    try {
      const current = await useAuthRepository().me()
      serverUnreachable.value = false
      setUser(current)
      selectProviderFor(current)
    } catch (error) {
      if (isPageLeaving()) return
      if (isSessionRefused(error)) {
        console.warn('The backend refused the stored sign-in:', error)
        // A refused token refresh has already signed out (keeping the clinic choice); otherwise sign
        // out here. Not awaited: the navigation to "/login" may have to wait for this very restore.
        if (isAuthenticated.value) void logout()
        return
      }
      console.warn('Could not confirm the sign-in, keeping it:', error)
      if (isAuthenticated.value) serverUnreachable.value = true
    }
  }

  /** Confirms the stored sign-in again; concurrent calls share one check. */
  function confirmSession(): Promise<void> {
    if (!isAuthenticated.value) return Promise.resolve()
    confirmation ??= askCurrentUser().finally(() => {
      confirmation = null
    })
    return confirmation
  }

  async function restoreSession(): Promise<void> {
    try {
      const storedToken = readStorage(storage, AUTH_TOKEN_KEY)
      const storedRefresh = readStorage(storage, AUTH_REFRESH_TOKEN_KEY)
      if (!storedToken || !storedRefresh) return
      token.value = storedToken
      refreshToken.value = storedRefresh
      restoreCachedUser()
      await confirmSession()
    } finally {
      isRehydrated.value = true
    }
  }

  installedTokens()?.subscribe((accessToken, origin) => {
    if (origin !== 'other-window') return
    if (accessToken === null) followSignOutElsewhere()
    else if (isAuthenticated.value) {
      token.value = accessToken
      refreshToken.value = readStorage(storage, AUTH_REFRESH_TOKEN_KEY)
    }
  })

  function restoreCachedUser(): void {
    try {
      user.value = parseStoredUser(readStorage(storage, AUTH_USER_KEY))
    } catch (error) {
      console.warn('Failed to parse cached auth_user, clearing it:', error)
      writeSession(storage, AUTH_USER_KEY, null)
      user.value = null
    }
  }

  /** Restores the stored sign-in once per start; later calls do nothing, concurrent ones share the run. */
  function rehydrate(): Promise<void> {
    if (isRehydrated.value) return Promise.resolve()
    rehydration ??= restoreSession().finally(() => {
      rehydration = null
    })
    return rehydration
  }

  return {
    token,
    refreshToken,
    user,
    currentProviderId,
    isRehydrated,
    serverUnreachable,
    isAuthenticated,
    isOwner,
    setCurrentProviderId,
    loginWithGoogle,
    acceptStaffInvite,
    logout,
    clearAuthState,
    endExpiredSession,
    confirmSession,
    rehydrate,
    setUser,
  }
})

export type AuthStore = ReturnType<typeof useAuthStore>
