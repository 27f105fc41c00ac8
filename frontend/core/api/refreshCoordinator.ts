import {
  AUTH_REFRESH_TOKEN_KEY,
  AUTH_TOKEN_KEY,
  AUTH_USER_KEY,
  readStoredValue,
  type KeyValueStorage,
} from './authStorage'
import type { AuthResponse } from './types'

/** Requests containing this path are never answered with a token refresh. */
export const REFRESH_PATH = '/api/v1/auth/refresh'

export interface RefreshCoordinatorOptions {
  /** Where the tokens live; read at the moment they are needed. */
  storage: KeyValueStorage
  /** Sends the refresh token to the backend and resolves with its answer (an auth response). */
  requestRefresh: (refreshToken: string) => Promise<unknown>
  /** Called once per failed refresh, after the stored sign-in has been removed. */
  onSessionExpired?: () => void
}

export interface RefreshCoordinator {
  /** Whether a 401 answer to `url` should be answered with a token refresh. */
  canRefresh(url: string): boolean
  /**
   * Resolves with a new access token. Joins the refresh already running, if any, so that
   * at most one refresh request is in flight; rejects with that refresh's failure.
   */
  refreshAccessToken(): Promise<string>
  readonly isRefreshing: boolean
}

class InvalidRefreshResponseError extends Error {
  override readonly name = 'InvalidRefreshResponseError'
  constructor() {
    super('The token refresh answer carries no access token')
  }
}

function isAuthResponse(value: unknown): value is AuthResponse {
  if (typeof value !== 'object' || value === null) return false
  const accessToken: unknown = Reflect.get(value, 'accessToken')
  return typeof accessToken === 'string' && accessToken !== ''
}

export function createRefreshCoordinator(options: RefreshCoordinatorOptions): RefreshCoordinator {
  const { storage, requestRefresh, onSessionExpired } = options
  let inFlight: Promise<string> | null = null

  function storeAuthResponse(auth: AuthResponse): void {
    storage.setItem(AUTH_TOKEN_KEY, auth.accessToken)
    if (typeof auth.refreshToken === 'string' && auth.refreshToken !== '') {
      storage.setItem(AUTH_REFRESH_TOKEN_KEY, auth.refreshToken)
    }
    if (auth.user !== undefined && auth.user !== null) {
      storage.setItem(AUTH_USER_KEY, JSON.stringify(auth.user))
    }
  }

  function endSession(): void {
    // The clinic choice ("current_provider_id") stays for the next sign-in.
    storage.removeItem(AUTH_TOKEN_KEY)
    storage.removeItem(AUTH_REFRESH_TOKEN_KEY)
    storage.removeItem(AUTH_USER_KEY)
    onSessionExpired?.()
  }

  async function runRefresh(refreshToken: string): Promise<string> {
    try {
      const answer = await requestRefresh(refreshToken)
      if (!isAuthResponse(answer)) throw new InvalidRefreshResponseError()
      storeAuthResponse(answer)
      return answer.accessToken
    } catch (error) {
      endSession()
      throw error
    }
  }

  return {
    canRefresh(url) {
      return !url.includes(REFRESH_PATH) && readStoredValue(storage, AUTH_REFRESH_TOKEN_KEY) !== null
    },
    refreshAccessToken() {
      if (inFlight) return inFlight
      const refreshToken = readStoredValue(storage, AUTH_REFRESH_TOKEN_KEY)
      if (refreshToken === null) return Promise.reject(new Error('No refresh token is stored'))
      // Cleared once the refresh has settled, so that the next 401 starts a new one.
      const run = runRefresh(refreshToken).finally(() => {
        inFlight = null
      })
      inFlight = run
      return run
    },
    get isRefreshing() {
      return inFlight !== null
    },
  }
}
