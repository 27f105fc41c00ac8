import { describe, expect, it, vi } from 'vitest'
import { ApiError } from './ApiError'
import type { KeyValueStorage } from './authStorage'
import { deferred } from './testing/fakeBackend'
import {
  createTokenProvider,
  isRefusal,
  SessionEndedError,
  type IssuedTokens,
  type RefreshLocks,
  type StorageChangeSource,
} from './tokenProvider'

const SIGNED_IN = { auth_token: 'old-access', auth_refresh_token: 'old-refresh', auth_user: '{}', current_provider_id: 'clinic-1' }
const ISSUED: IssuedTokens = { accessToken: 'new-access', refreshToken: 'new-refresh', user: { email: 'an@clinic.vn' } }

/**
 * Several windows of one browser profile: one local storage whose writes reach the other
 * windows as storage events, and one lock manager.
 */
function createBrowserProfile(initial: Record<string, string> = SIGNED_IN, options: { deliveryDelayMs?: number } = {}) {
  const values = new Map(Object.entries(initial))
  // Each window reads its own copy; another window's writes reach it (with their storage event) later.
  const views = new Map<number, { copy: Map<string, string>; watchers: Set<(key: string | null) => void> }>()
  let tail: Promise<unknown> = Promise.resolve()
  let held = 0
  const locks: RefreshLocks = {
    request(_name, callback) {
      const waited = held > 0
      held += 1
      const run = tail.then(() => callback(waited)).finally(() => {
        held -= 1
      })
      tail = run.catch(() => undefined)
      return run
    },
  }
  function windowView(window: number) {
    const view = { copy: new Map(values), watchers: new Set<(key: string | null) => void>() }
    views.set(window, view)
    const change = (key: string, value: string | null) => {
      if (value === null) values.delete(key)
      else values.set(key, value)
      for (const [other, target] of views) {
        const apply = () => {
          if (value === null) target.copy.delete(key)
          else target.copy.set(key, value)
          if (other !== window) for (const watcher of [...target.watchers]) watcher(key)
        }
        if (other === window || !options.deliveryDelayMs) apply()
        else setTimeout(apply, options.deliveryDelayMs)
      }
    }
    const storage: KeyValueStorage = {
      getItem: (key) => view.copy.get(key) ?? null,
      setItem: (key, value) => change(key, value),
      removeItem: (key) => change(key, null),
    }
    const otherWindows: StorageChangeSource = (onChange) => {
      view.watchers.add(onChange)
      return () => view.watchers.delete(onChange)
    }
    return { storage, otherWindows }
  }
  let windows = 0
  return {
    snapshot: () => Object.fromEntries(values),
    openWindow(requestRefresh: (refreshToken: string) => Promise<IssuedTokens>, isLeaving?: () => boolean) {
      const onSessionExpired = vi.fn()
      const view = windowView(++windows)
      const tokens = createTokenProvider({ ...view, locks, requestRefresh, onSessionExpired, isLeaving })
      return { tokens, onSessionExpired }
    },
  }
}

const refusal = () => new ApiError({ method: 'POST', url: '/api/v1/auth/refresh', status: 401, statusText: 'Unauthorized' })

describe('refresh across windows', () => {
  it('two windows refused at once make one refresh, and both go on with the new token', async () => {
    const profile = createBrowserProfile()
    const answer = deferred<IssuedTokens>()
    const requestRefresh = vi.fn(() => answer.promise)
    const first = profile.openWindow(requestRefresh)
    const second = profile.openWindow(requestRefresh)

    const both = Promise.all([first.tokens.refreshAccessToken('old-access'), second.tokens.refreshAccessToken('old-access')])
    await vi.waitFor(() => expect(requestRefresh).toHaveBeenCalledTimes(1))
    answer.resolve(ISSUED)

    expect(await both).toEqual(['new-access', 'new-access'])
    expect(requestRefresh).toHaveBeenCalledTimes(1)
    expect(requestRefresh).toHaveBeenCalledWith('old-refresh')
    expect(profile.snapshot()).toMatchObject({ auth_token: 'new-access', auth_refresh_token: 'new-refresh' })
  })

  it('a window that waited for the lock waits for the new tokens to reach it instead of refreshing again', async () => {
    const profile = createBrowserProfile(SIGNED_IN, { deliveryDelayMs: 30 })
    const requestRefresh = vi.fn(async () => ISSUED)
    const first = profile.openWindow(requestRefresh)
    const second = profile.openWindow(requestRefresh)
    const both = Promise.all([first.tokens.refreshAccessToken('old-access'), second.tokens.refreshAccessToken('old-access')])
    expect(await both).toEqual(['new-access', 'new-access'])
    expect(requestRefresh).toHaveBeenCalledTimes(1)
  })

  it('a window whose refused token was already replaced uses the stored one without asking', async () => {
    const profile = createBrowserProfile({ ...SIGNED_IN, auth_token: 'newer-access' })
    const requestRefresh = vi.fn(async () => ISSUED)
    const { tokens } = profile.openWindow(requestRefresh)
    await expect(tokens.refreshAccessToken('old-access')).resolves.toBe('newer-access')
    expect(requestRefresh).not.toHaveBeenCalled()
  })

  it('a refusal that only means another window rotated the token meanwhile keeps the session', async () => {
    const profile = createBrowserProfile()
    const other = profile.openWindow(async () => ISSUED)
    const mine = profile.openWindow(async () => {
      // The other window's rotation lands while this window's refresh is on its way.
      other.tokens.store({ accessToken: 'their-access', refreshToken: 'their-refresh' })
      throw refusal()
    })
    await expect(mine.tokens.refreshAccessToken('old-access')).resolves.toBe('their-access')
    expect(mine.onSessionExpired).not.toHaveBeenCalled()
    expect(profile.snapshot()).toMatchObject({ auth_token: 'their-access' })
  })

  it('a refused refresh signs every window out; a window that waited does not ask the backend', async () => {
    const profile = createBrowserProfile()
    const gate = deferred<void>()
    const requestRefresh = vi.fn(async (): Promise<IssuedTokens> => {
      await gate.promise
      throw refusal()
    })
    const first = profile.openWindow(requestRefresh)
    const second = profile.openWindow(requestRefresh)
    const seenBySecond = vi.fn()
    second.tokens.subscribe(seenBySecond)

    const outcomes = Promise.allSettled([first.tokens.refreshAccessToken('old-access'), second.tokens.refreshAccessToken('old-access')])
    await vi.waitFor(() => expect(requestRefresh).toHaveBeenCalledTimes(1))
    gate.resolve()
    const [firstOutcome, secondOutcome] = await outcomes

    expect(firstOutcome).toMatchObject({ status: 'rejected', reason: { status: 401 } })
    expect(secondOutcome).toMatchObject({ status: 'rejected', reason: expect.any(SessionEndedError) })
    expect(requestRefresh).toHaveBeenCalledTimes(1)
    expect(first.onSessionExpired).toHaveBeenCalledTimes(1)
    expect(second.onSessionExpired).not.toHaveBeenCalled()
    expect(seenBySecond).toHaveBeenCalledWith(null, 'other-window')
    expect(profile.snapshot()).toEqual({ current_provider_id: 'clinic-1' })
  })
})

describe('refresh failures', () => {
  it.each([
    ['401', new ApiError({ method: 'POST', url: '/r', status: 401, statusText: 'Unauthorized' }), true],
    ['400', new ApiError({ method: 'POST', url: '/r', status: 400, statusText: 'Bad Request' }), true],
    ['an answer without tokens', new ApiError({ method: 'POST', url: '/r', status: 200, statusText: 'OK', invalidAnswer: 'accessToken: Invalid type' }), true],
    ['503', new ApiError({ method: 'POST', url: '/r', status: 503, statusText: 'Service Unavailable' }), false],
    ['429', new ApiError({ method: 'POST', url: '/r', status: 429, statusText: 'Too Many Requests' }), false],
    ['no answer', new ApiError({ method: 'POST', url: '/r', cause: new TypeError('Load failed') }), false],
  ])('%s: signs out = %s', async (_name, failure, signsOut) => {
    expect(isRefusal(failure)).toBe(signsOut)
    const profile = createBrowserProfile()
    const { tokens, onSessionExpired } = profile.openWindow(async () => {
      throw failure
    })
    await expect(tokens.refreshAccessToken('old-access')).rejects.toBe(failure)
    expect(onSessionExpired).toHaveBeenCalledTimes(signsOut ? 1 : 0)
    expect(profile.snapshot()).toEqual(signsOut ? { current_provider_id: 'clinic-1' } : SIGNED_IN)
    expect(tokens.isRefreshing).toBe(false)
  })

  it('writes nothing while the page is being left', async () => {
    const profile = createBrowserProfile()
    const { tokens, onSessionExpired } = profile.openWindow(async () => {
      throw refusal()
    }, () => true)
    await expect(tokens.refreshAccessToken('old-access')).rejects.toThrow()
    tokens.store(ISSUED)
    tokens.clear()
    expect(profile.snapshot()).toEqual(SIGNED_IN)
    expect(onSessionExpired).toHaveBeenCalledTimes(1)
  })
})

describe('token changes', () => {
  it('tells subscribers about changes here and in other windows until they unsubscribe', () => {
    const profile = createBrowserProfile()
    const here = profile.openWindow(async () => ISSUED)
    const there = profile.openWindow(async () => ISSUED)
    const seen = vi.fn()
    const stop = here.tokens.subscribe(seen)

    here.tokens.store({ accessToken: 'a1', refreshToken: 'r1' })
    there.tokens.store({ accessToken: 'a2', refreshToken: 'r2' })
    there.tokens.clear()
    stop()
    there.tokens.store({ accessToken: 'a3', refreshToken: 'r3' })

    expect(seen.mock.calls).toEqual([
      ['a1', 'this-window'],
      ['a2', 'other-window'],
      [null, 'other-window'],
    ])
  })

  it.each([
    ['https://api.clinic.test/api/v1/appointments', true],
    ['https://api.clinic.test/api/v1/auth/refresh', false],
    ['/api/v1/auth/refresh?x=1', false],
  ])('allows a refresh for %s: %s', (url, expected) => {
    const { tokens } = createBrowserProfile().openWindow(async () => ISSUED)
    expect(tokens.canRefresh(url)).toBe(expected)
  })

  it('allows no refresh without a stored refresh token, and a waiting window learns the session ended', async () => {
    const { tokens } = createBrowserProfile({ auth_token: 'old-access' }).openWindow(async () => ISSUED)
    expect(tokens.canRefresh('/api/v1/appointments')).toBe(false)
    await expect(tokens.refreshAccessToken('old-access')).rejects.toBeInstanceOf(SessionEndedError)
  })
})
