import { isApiError } from './ApiError'
import {
  AUTH_REFRESH_TOKEN_KEY,
  AUTH_TOKEN_KEY,
  AUTH_USER_KEY,
  readStoredValue,
  type KeyValueStorage,
} from './authStorage'

/** Requests containing this path are never answered with a token refresh. */
export const REFRESH_PATH = '/api/v1/auth/refresh'

/** Name of the lock every window of the portal takes around a token refresh. */
export const REFRESH_LOCK_NAME = 'clinora-token-refresh'

/** What a successful refresh (or a sign-in) hands over. */
export interface IssuedTokens {
  accessToken: string
  refreshToken: string
  /** The user record, stored as JSON next to the tokens. */
  user?: unknown
}

/** Where a change of the access token came from. */
export type TokenChangeOrigin = 'this-window' | 'other-window'

export type TokenListener = (accessToken: string | null, origin: TokenChangeOrigin) => void

/**
 * The part of the Web Locks API used here: one exclusive lock held while its callback runs.
 * The callback learns whether it had to wait for another holder.
 */
export interface RefreshLocks {
  request<T>(name: string, callback: (waited: boolean) => Promise<T>): Promise<T>
}

/** Subscribes to storage changes made by other windows; returns the unsubscribe function. */
export type StorageChangeSource = (onChange: (key: string | null) => void) => () => void

export interface TokenProviderOptions {
  /** Where the tokens live; read at the moment they are needed. */
  storage: KeyValueStorage
  /** Sends the refresh token to the backend and resolves with the new tokens. */
  requestRefresh: (refreshToken: string) => Promise<IssuedTokens>
  /** Called once per refused refresh, after the stored sign-in has been removed. */
  onSessionExpired?: () => void
  /** @default `navigator.locks` where the browser has it, else refreshes are coordinated in this window only */
  locks?: RefreshLocks | null
  /** @default the window's `storage` events */
  otherWindows?: StorageChangeSource | null
  /** True while the page is being left: nothing is written then. @default never */
  isLeaving?: () => boolean
}

/**
 * The one source of the access token for everything that talks to the backend: the fetcher
 * reads it for each request, live connections subscribe to its changes and reconnect with the
 * new token. It also runs the token refresh, at most one at a time across all windows.
 */
export interface TokenProvider {
  /** The access token now stored, or null when signed out. */
  accessToken(): string | null
  /** The refresh token now stored, or null. */
  refreshToken(): string | null
  /**
   * Calls `listener` whenever the access token changes: a refresh or sign-in here or in another
   * window, or a sign-out (with null). Returns the unsubscribe function.
   */
  subscribe(listener: TokenListener): () => void
  /** Whether a 401 answer to `url` should be answered with a token refresh. */
  canRefresh(url: string): boolean
  /**
   * Resolves with an access token to repeat a refused request with. `rejected` is the token the
   * refused request carried: when another window has replaced it meanwhile, the stored token is
   * used without asking the backend again. Joins a refresh already running in this window.
   */
  refreshAccessToken(rejected?: string | null): Promise<string>
  /** Stores tokens from a sign-in. */
  store(tokens: IssuedTokens): void
  /** Removes both tokens and the user (the clinic choice stays); every window signs out. */
  clear(): void
  readonly isRefreshing: boolean
}

/** Raised to requests that waited for a refresh while the session ended in another window. */
export class SessionEndedError extends Error {
  override readonly name = 'SessionEndedError'
  constructor() {
    super('The sign-in has ended in another window')
  }
}

/** Statuses of a refresh answer that do not mean the refresh token was refused. */
const TRANSIENT_STATUSES = new Set([408, 425, 429])

/**
 * Whether a failed refresh means the backend refused the session. A refresh that got no answer,
 * was cancelled, or met a server failure leaves the session as it is: it may work next time.
 */
export function isRefusal(error: unknown): boolean {
  if (!isApiError(error)) return true
  const status = error.status
  if (status === undefined) return false
  if (error.invalidAnswer !== undefined) return true
  return status >= 400 && status < 500 && !TRANSIENT_STATUSES.has(status)
}

/** How long a window that waited for another window's refresh waits for its tokens to arrive. */
const HANDOVER_WAIT_MS = 2000

function defaultLocks(): RefreshLocks | null {
  const locks = typeof navigator === 'undefined' ? undefined : navigator.locks
  if (!locks || typeof locks.request !== 'function') return null
  return {
    async request<T>(name: string, callback: (waited: boolean) => Promise<T>): Promise<T> {
      const now = await locks.request(name, { mode: 'exclusive', ifAvailable: true }, async (lock) =>
        lock === null ? { taken: false as const } : { taken: true as const, value: await callback(false) },
      )
      if (now.taken) return now.value
      return locks.request(name, { mode: 'exclusive' }, () => callback(true))
    },
  }
}

function windowStorageEvents(): StorageChangeSource | null {
  if (typeof window === 'undefined') return null
  return (onChange) => {
    const listener = (event: StorageEvent) => {
      if (event.storageArea === null || event.storageArea === window.localStorage) onChange(event.key)
    }
    window.addEventListener('storage', listener)
    return () => window.removeEventListener('storage', listener)
  }
}

export function createTokenProvider(options: TokenProviderOptions): TokenProvider {
  const { storage, requestRefresh, onSessionExpired } = options
  const locks = options.locks === undefined ? defaultLocks() : options.locks
  const otherWindows = options.otherWindows === undefined ? windowStorageEvents() : options.otherWindows
  const isLeaving = options.isLeaving ?? (() => false)
  const listeners = new Set<TokenListener>()
  let inFlight: Promise<string> | null = null
  let lastSeen = readStoredValue(storage, AUTH_TOKEN_KEY)
  let stopWatching: (() => void) | null = null

  function notify(origin: TokenChangeOrigin): void {
    const current = readStoredValue(storage, AUTH_TOKEN_KEY)
    if (current === lastSeen) return
    lastSeen = current
    for (const listener of [...listeners]) {
      try {
        listener(current, origin)
      } catch (error) {
        console.error('A token listener failed:', error)
      }
    }
  }

  function write(tokens: IssuedTokens): void {
    if (isLeaving()) return
    // The access token goes last: a window that sees it change finds the rest already there.
    storage.setItem(AUTH_REFRESH_TOKEN_KEY, tokens.refreshToken)
    if (tokens.user !== undefined && tokens.user !== null) storage.setItem(AUTH_USER_KEY, JSON.stringify(tokens.user))
    storage.setItem(AUTH_TOKEN_KEY, tokens.accessToken)
    notify('this-window')
  }

  function remove(): void {
    if (isLeaving()) return
    storage.removeItem(AUTH_TOKEN_KEY)
    storage.removeItem(AUTH_REFRESH_TOKEN_KEY)
    storage.removeItem(AUTH_USER_KEY)
    notify('this-window')
  }

  /**
   * Resolves once another window's change of the access token has reached this window, or after
   * `timeoutMs`. Browsers hand storage changes to other windows a moment after the write, so a
   * window that waited for the lock may be granted it before it can see the new tokens.
   */
  function tokenChangeArrival(timeoutMs: number): Promise<void> {
    if (otherWindows === null) return Promise.resolve()
    return new Promise((resolve) => {
      let stop: () => void = () => undefined
      const timer = setTimeout(() => {
        stop()
        resolve()
      }, timeoutMs)
      stop = otherWindows((key) => {
        if (key !== null && key !== AUTH_TOKEN_KEY) return
        clearTimeout(timer)
        stop()
        resolve()
      })
    })
  }

  /** Runs under the cross-window lock: uses another window's fresh token, or refreshes. */
  async function refreshUnderLock(rejected: string | null | undefined, waited: boolean): Promise<string> {
    if (waited && rejected !== undefined && readStoredValue(storage, AUTH_TOKEN_KEY) === rejected) {
      await tokenChangeArrival(HANDOVER_WAIT_MS)
    }
    const stored = readStoredValue(storage, AUTH_TOKEN_KEY)
    const refreshToken = readStoredValue(storage, AUTH_REFRESH_TOKEN_KEY)
    if (refreshToken === null) throw new SessionEndedError()
    if (stored !== null && rejected !== undefined && stored !== rejected) return stored
    try {
      const issued = await requestRefresh(refreshToken)
      write(issued)
      return issued.accessToken
    } catch (error) {
      // Another window may have rotated the token while this one still read the old pair.
      const nowStored = readStoredValue(storage, AUTH_REFRESH_TOKEN_KEY)
      const nowAccess = readStoredValue(storage, AUTH_TOKEN_KEY)
      if (nowStored !== null && nowStored !== refreshToken && nowAccess !== null) return nowAccess
      if (isRefusal(error)) {
        remove()
        onSessionExpired?.()
      }
      throw error
    }
  }

  function watchOtherWindows(): void {
    if (stopWatching !== null || otherWindows === null) return
    stopWatching = otherWindows((key) => {
      if (key === null || key === AUTH_TOKEN_KEY) notify('other-window')
    })
  }

  return {
    accessToken: () => readStoredValue(storage, AUTH_TOKEN_KEY),
    refreshToken: () => readStoredValue(storage, AUTH_REFRESH_TOKEN_KEY),
    subscribe(listener) {
      watchOtherWindows()
      lastSeen = readStoredValue(storage, AUTH_TOKEN_KEY)
      listeners.add(listener)
      return () => {
        listeners.delete(listener)
        if (listeners.size === 0 && stopWatching !== null) {
          stopWatching()
          stopWatching = null
        }
      }
    },
    canRefresh(url) {
      return !url.includes(REFRESH_PATH) && readStoredValue(storage, AUTH_REFRESH_TOKEN_KEY) !== null
    },
    refreshAccessToken(rejected) {
      if (inFlight) return inFlight
      const run = locks
        ? locks.request(REFRESH_LOCK_NAME, (waited) => refreshUnderLock(rejected, waited))
        : refreshUnderLock(rejected, false)
      // Cleared once the refresh has settled, so that the next 401 starts a new one.
      const shared = run.finally(() => {
        inFlight = null
      })
      inFlight = shared
      return shared
    },
    store: write,
    clear: remove,
    get isRefreshing() {
      return inFlight !== null
    },
  }
}
