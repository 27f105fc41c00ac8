import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent } from 'vue'
import { createMemoryHistory, createRouter, type Router } from 'vue-router'
import { createFakeBackend, deferred, reply, type RecordedRequest, type Responder } from '../api/testing/fakeBackend'
import { createApiClient, setApiClient } from '../app/installApi'
import { resetPageLifecycle, watchPageLifecycle } from '../app/pageLifecycle'
import { setAppRouter } from '../router/appNavigation'
import { useFormDraftKey } from '../drafts/useFormDraftKey'
import { useAuthStore } from './authStore'
import type { AuthUser } from './types'

const BASE = 'http://backend.test'

const lan: AuthUser = {
  email: 'lan@clinic.vn',
  fullName: 'Lan',
  avatarUrl: null,
  providers: [
    { providerId: 'p1', providerName: 'An Bình', staffRole: 'OWNER' },
    { providerId: 'p2', providerName: 'Mai Spa', staffRole: 'VET' },
  ],
}

function path(request: RecordedRequest): string {
  return new URL(request.url).pathname
}

function bodyOf(request: RecordedRequest): unknown {
  return JSON.parse(String(request.body))
}

/** Wires the store to a fake backend and a router, as start-up does. */
function setUp(responder: Responder) {
  const backend = createFakeBackend(responder)
  const pinia = createPinia()
  setActivePinia(pinia)
  setApiClient(createApiClient({ baseUrl: BASE, fetch: backend.fetch, onSessionExpired: () => useAuthStore(pinia).endExpiredSession() }))
  const router: Router = createRouter({
    history: createMemoryHistory(),
    routes: [{ path: '/:rest(.*)*', component: defineComponent({ render: () => null }) }],
  })
  setAppRouter(router)
  return { backend, router, auth: useAuthStore(pinia) }
}

/** What a sign-out must leave behind of the session storage: the list filters and the form drafts. */
const keptFormData = (): string[] => Object.keys({ ...sessionStorage }).filter((key) => /^(filters:|draft:|record_draft:)/.test(key))

function storeSignIn(values: Record<string, string>): void {
  for (const [key, value] of Object.entries(values)) localStorage.setItem(key, value)
}

describe('useAuthStore', () => {
  beforeEach(() => {
    localStorage.clear()
    sessionStorage.clear()
  })
  afterEach(() => {
    resetPageLifecycle()
    setApiClient(null)
    setAppRouter(null)
    vi.restoreAllMocks()
  })

  it('starts from stored tokens and provider', () => {
    storeSignIn({ auth_token: 'access', current_provider_id: 'p1' })
    const { auth } = setUp(() => reply(500))
    expect(auth.token).toBe('access')
    expect(auth.isAuthenticated).toBe(true)
    expect(auth.currentProviderId).toBe('p1')
    expect(auth.isRehydrated).toBe(false)
  })

  describe('rehydrate', () => {
    it('shows the cached user at once, then the backend answer replaces it', async () => {
      storeSignIn({
        auth_token: 'access',
        auth_refresh_token: 'refresh',
        auth_user: JSON.stringify({ ...lan, fullName: 'Lan (cached)' }),
        current_provider_id: 'gone',
      })
      const answer = deferred<Response>()
      const { auth, backend } = setUp(() => answer.promise)
      const done = auth.rehydrate()
      await vi.waitFor(() => expect(backend.requests).toHaveLength(1))
      expect(auth.user?.fullName).toBe('Lan (cached)')
      expect(auth.isRehydrated).toBe(false)

      answer.resolve(reply(200, lan))
      await done
      expect(path(backend.requests[0]!)).toBe('/api/v1/auth/me')
      expect(auth.user?.fullName).toBe('Lan')
      expect(JSON.parse(localStorage.getItem('auth_user') ?? 'null')).toEqual(lan)
      // The stored clinic is no longer one of the user's: the first membership is chosen.
      expect(auth.currentProviderId).toBe('p1')
      expect(localStorage.getItem('current_provider_id')).toBe('p1')
      expect(auth.isRehydrated).toBe(true)
    })

    it('runs once even when asked twice at the same time', async () => {
      storeSignIn({ auth_token: 'access', auth_refresh_token: 'refresh' })
      const { auth, backend } = setUp(() => reply(200, lan))
      await Promise.all([auth.rehydrate(), auth.rehydrate()])
      await auth.rehydrate()
      expect(backend.requests).toHaveLength(1)
    })

    it('signs out when the backend does not know the user any more', async () => {
      storeSignIn({ auth_token: 'access', auth_refresh_token: 'refresh', auth_user: JSON.stringify(lan), current_provider_id: 'p1' })
      vi.spyOn(console, 'warn').mockImplementation(() => {})
      const { auth, backend, router } = setUp((request) => (path(request) === '/api/v1/auth/me' ? reply(404, { message: 'gone' }) : reply(204)))
      await auth.rehydrate()
      expect(auth.isRehydrated).toBe(true)
      expect(auth.isAuthenticated).toBe(false)
      expect(auth.user).toBeNull()
      expect(localStorage.length).toBe(0)
      await vi.waitFor(() => expect(router.currentRoute.value.path).toBe('/login'))
      await vi.waitFor(() => expect(backend.requests.map(path)).toContain('/api/v1/auth/logout'))
    })

    it.each<[string, Responder]>([
      ['gets no answer', () => Promise.reject(new TypeError('Load failed'))],
      ['is dropped by the browser', () => Promise.reject(new DOMException('Load cancelled', 'AbortError'))],
      ['meets a server failure', () => reply(503)],
      ['gets an answer of another shape', () => reply(200, '<html>portal</html>', 'text/html')],
    ])('keeps the sign-in and the cached user when the current-user call %s', async (_case, answer) => {
      const stored = { auth_token: 'access', auth_refresh_token: 'refresh', auth_user: JSON.stringify(lan), current_provider_id: 'p1' }
      storeSignIn(stored)
      vi.spyOn(console, 'warn').mockImplementation(() => {})
      let working = false
      const { auth, backend, router } = setUp((request) => (working ? reply(200, { ...lan, fullName: 'Lan (fresh)' }) : answer(request)))
      await router.push('/customers')
      await auth.rehydrate()

      expect(auth.isRehydrated).toBe(true)
      expect(auth.isAuthenticated).toBe(true)
      expect(auth.serverUnreachable).toBe(true)
      expect(auth.user?.fullName).toBe('Lan')
      expect({ ...localStorage }).toEqual(stored)
      expect(backend.requests.map(path)).not.toContain('/api/v1/auth/logout')
      expect(router.currentRoute.value.path).toBe('/customers')

      // Once the backend answers again, the next check confirms the sign-in.
      working = true
      await auth.confirmSession()
      expect(auth.serverUnreachable).toBe(false)
      expect(auth.user?.fullName).toBe('Lan (fresh)')
    })

    it('writes nothing when the page is left while the current-user call is pending', async () => {
      const stored = { auth_token: 'access', auth_refresh_token: 'refresh', auth_user: JSON.stringify(lan), current_provider_id: 'p1' }
      storeSignIn(stored)
      vi.spyOn(console, 'warn').mockImplementation(() => {})
      watchPageLifecycle()
      const answer = deferred<Response>()
      const { auth, backend } = setUp(() => answer.promise)
      const done = auth.rehydrate()
      await vi.waitFor(() => expect(backend.requests).toHaveLength(1))
      window.dispatchEvent(new Event('beforeunload'))
      answer.resolve(reply(404, { message: 'gone' }))
      await done
      expect({ ...localStorage }).toEqual(stored)
      expect(backend.requests.map(path)).toEqual(['/api/v1/auth/me'])
    })

    it.each([
      ['only the access token', { auth_token: 'access' }, true],
      ['only the refresh token', { auth_refresh_token: 'refresh' }, false],
    ])('with %s stored it asks nothing', async (_case, stored, signedIn) => {
      storeSignIn({ ...stored, auth_user: JSON.stringify(lan) })
      const { auth, backend } = setUp(() => reply(200, lan))
      await auth.rehydrate()
      expect(backend.requests).toHaveLength(0)
      expect(auth.user).toBeNull()
      expect(auth.isAuthenticated).toBe(signedIn)
      expect(auth.isRehydrated).toBe(true)
    })

    it('drops an unreadable cached user without signing out', async () => {
      storeSignIn({ auth_token: 'access', auth_refresh_token: 'refresh', auth_user: '{broken' })
      const warn = vi.spyOn(console, 'warn').mockImplementation(() => {})
      const answer = deferred<Response>()
      const { auth } = setUp(() => answer.promise)
      const done = auth.rehydrate()
      await vi.waitFor(() => expect(warn).toHaveBeenCalledWith('Failed to parse cached auth_user, clearing it:', expect.anything()))
      expect(auth.user).toBeNull()
      expect(localStorage.getItem('auth_user')).toBeNull()
      answer.resolve(reply(200, lan))
      await done
      expect(auth.isAuthenticated).toBe(true)
      expect(auth.user?.email).toBe('lan@clinic.vn')
    })
  })

  describe('a failed token refresh', () => {
    it('signs out in memory and in storage but keeps the clinic choice', async () => {
      storeSignIn({ auth_token: 'old', auth_refresh_token: 'revoked', auth_user: JSON.stringify(lan), current_provider_id: 'p2' })
      sessionStorage.setItem('filters:v2:customers', '{}')
      vi.spyOn(console, 'warn').mockImplementation(() => {})
      const { auth, backend, router } = setUp((request) => (path(request) === '/api/v1/auth/refresh' ? reply(401, { message: 'revoked' }) : reply(401)))
      await router.push('/appointments')
      await auth.rehydrate()

      expect(backend.requests.map(path)).toEqual(['/api/v1/auth/me', '/api/v1/auth/refresh'])
      expect(auth.isAuthenticated).toBe(false)
      expect(auth.token).toBeNull()
      expect(auth.refreshToken).toBeNull()
      expect(auth.user).toBeNull()
      expect(auth.currentProviderId).toBe('p2')
      expect(localStorage.getItem('auth_token')).toBeNull()
      expect(localStorage.getItem('auth_refresh_token')).toBeNull()
      expect(localStorage.getItem('auth_user')).toBeNull()
      expect(localStorage.getItem('current_provider_id')).toBe('p2')
      await vi.waitFor(() => expect(router.currentRoute.value.path).toBe('/login'))
    })
  })

  describe('form drafts', () => {
    const signedIn = async (providerId: string) => {
      storeSignIn({ auth_token: 'a1', auth_refresh_token: 'r1', auth_user: JSON.stringify(lan), current_provider_id: providerId })
      const setup = setUp(() => reply(200, lan))
      await setup.auth.rehydrate()
      return setup
    }

    it('belong to the signed-in user in the current clinic, and to nobody once signed out', async () => {
      const { auth } = await signedIn('p1')
      const key = useFormDraftKey('record_new')
      expect(key()).toBe('draft:record_new:lan%40clinic.vn:p1')
      auth.clearAuthState()
      expect(key()).toBeNull()
    })

    it.each<[string, (auth: ReturnType<typeof useAuthStore>) => void]>([
      ['clearing the sign-in state', (auth) => auth.clearAuthState()],
      ['a clinic switch', (auth) => auth.setCurrentProviderId('p2')],
    ])('are all gone after %s; other session values stay', async (_case, act) => {
      const { auth } = await signedIn('p1')
      sessionStorage.setItem('draft:record_new:lan%40clinic.vn:p1', '{"title":"Viêm da"}')
      sessionStorage.setItem('draft:record_new:minh%40clinic.vn:p1', '{"title":"Gãy chân"}')
      sessionStorage.setItem('record_draft:new', '{"title":"Nôn ói"}')
      sessionStorage.setItem('keep', '1')
      act(auth)
      expect(keptFormData()).toEqual([])
      expect(sessionStorage.getItem('keep')).toBe('1')
    })

    it('stay when the clinic chosen is the current one', async () => {
      const { auth } = await signedIn('p1')
      sessionStorage.setItem('draft:record_new:lan%40clinic.vn:p1', '{}')
      auth.setCurrentProviderId('p1')
      expect(sessionStorage.getItem('draft:record_new:lan%40clinic.vn:p1')).toBe('{}')
    })
  })

  describe('other windows', () => {
    it('a sign-out in another window signs this one out without writing or calling anything', async () => {
      storeSignIn({ auth_token: 'a1', auth_refresh_token: 'r1', auth_user: JSON.stringify(lan), current_provider_id: 'p1' })
      sessionStorage.setItem('filters:v2:customers', '{}')
      sessionStorage.setItem('draft:record_new:lan%40clinic.vn:p1', '{}')
      const { auth, backend, router } = setUp(() => reply(200, lan))
      await auth.rehydrate()
      await router.push('/customers')

      // The other window removes the tokens; this one hears of it through a storage event.
      for (const key of ['auth_token', 'auth_refresh_token', 'auth_user']) localStorage.removeItem(key)
      window.dispatchEvent(new StorageEvent('storage', { key: 'auth_token', oldValue: 'a1', newValue: null, storageArea: localStorage }))

      expect(auth.isAuthenticated).toBe(false)
      expect(auth.user).toBeNull()
      expect(auth.currentProviderId).toBe('p1')
      expect(keptFormData()).toEqual([])
      await vi.waitFor(() => expect(router.currentRoute.value.path).toBe('/login'))
      expect(backend.requests.map(path)).toEqual(['/api/v1/auth/me'])
    })

    it('a refresh in another window hands this one the new token', async () => {
      storeSignIn({ auth_token: 'a1', auth_refresh_token: 'r1', auth_user: JSON.stringify(lan) })
      const { auth } = setUp(() => reply(200, lan))
      await auth.rehydrate()
      localStorage.setItem('auth_token', 'a2')
      localStorage.setItem('auth_refresh_token', 'r2')
      window.dispatchEvent(new StorageEvent('storage', { key: 'auth_token', oldValue: 'a1', newValue: 'a2', storageArea: localStorage }))
      expect(auth.token).toBe('a2')
      expect(auth.refreshToken).toBe('r2')
      expect(auth.isAuthenticated).toBe(true)
    })
  })

  describe('loginWithGoogle', () => {
    it.each([
      ['/customers/42?tab=pets', '/customers/42?tab=pets'],
      ['//evil.example', '/'],
      ['https://evil.example', '/'],
      ['/\\evil.example', '/'],
    ])('stores the sign-in and follows the redirect %s to %s', async (redirect, landing) => {
      storeSignIn({ current_provider_id: 'p2' })
      const { auth, backend, router } = setUp(() => reply(200, { accessToken: 'a1', refreshToken: 'r1', user: lan }))
      await router.push({ path: '/login', query: { redirect } })

      expect(await auth.loginWithGoogle('google-id-token')).toEqual({ success: true })
      expect(bodyOf(backend.requests[0]!)).toEqual({ idToken: 'google-id-token' })
      expect(router.currentRoute.value.fullPath).toBe(landing)
      expect(auth.isAuthenticated).toBe(true)
      expect(localStorage.getItem('auth_token')).toBe('a1')
      expect(localStorage.getItem('auth_refresh_token')).toBe('r1')
      expect(JSON.parse(localStorage.getItem('auth_user') ?? 'null')).toEqual(lan)
      expect(auth.currentProviderId).toBe('p2')
    })

    it('returns the backend message and stores nothing when refused', async () => {
      const { auth, router } = setUp(() => reply(403, { message: 'Tài khoản nguoi.la@gmail.com chưa được mời.' }))
      await router.push('/login')
      expect(await auth.loginWithGoogle('google-id-token')).toEqual({ success: false, error: 'Tài khoản nguoi.la@gmail.com chưa được mời.' })
      expect(localStorage.length).toBe(0)
      expect(auth.isAuthenticated).toBe(false)
      expect(router.currentRoute.value.path).toBe('/login')
    })

    it('does not count an answer without tokens as a sign-in', async () => {
      const { auth } = setUp(() => reply(200, { user: lan }))
      const result = await auth.loginWithGoogle('google-id-token')
      expect(result.success).toBe(false)
      expect(localStorage.length).toBe(0)
      expect(auth.isAuthenticated).toBe(false)
    })
  })

  describe('acceptStaffInvite', () => {
    it('signs in as the invited account and goes home', async () => {
      const { auth, backend, router } = setUp(() => reply(200, { accessToken: 'a1', refreshToken: 'r1', user: lan }))
      await router.push('/invite/inv-1')
      expect(await auth.acceptStaffInvite('inv-1', 'google-id-token')).toEqual({ success: true })
      expect(bodyOf(backend.requests[0]!)).toEqual({ token: 'inv-1', idToken: 'google-id-token' })
      expect(router.currentRoute.value.path).toBe('/')
      expect(auth.currentProviderId).toBe('p1')
    })

    it('reports the backend message on failure', async () => {
      const { auth } = setUp(() => reply(409, { message: 'Lời mời không còn hiệu lực.' }))
      expect(await auth.acceptStaffInvite('inv-1', 'google-id-token')).toEqual({ success: false, error: 'Lời mời không còn hiệu lực.' })
      expect(localStorage.length).toBe(0)
    })
  })

  describe('logout', () => {
    it('signs out locally first and revokes the live refresh token', async () => {
      storeSignIn({ auth_token: 'a1', auth_refresh_token: 'r1', auth_user: JSON.stringify(lan), current_provider_id: 'p1', sidebar_collapsed: 'true' })
      sessionStorage.setItem('filters:v2:customers', '{}')
      sessionStorage.setItem('draft:record_new:lan%40clinic.vn:p1', '{"title":"Viêm da"}')
      sessionStorage.setItem('record_draft:new', '{"title":"Viêm da"}')
      sessionStorage.setItem('keep', '1')
      const { auth, backend, router } = setUp((request) => (path(request) === '/api/v1/auth/me' ? reply(200, lan) : reply(204)))
      await auth.rehydrate()
      // The API client has rotated the tokens since start; only storage knows the new pair.
      localStorage.setItem('auth_refresh_token', 'r2')

      await auth.logout()
      expect(auth.isAuthenticated).toBe(false)
      expect(auth.currentProviderId).toBeNull()
      expect(Object.keys({ ...localStorage })).toEqual(['sidebar_collapsed'])
      expect(keptFormData()).toEqual([])
      expect(sessionStorage.getItem('keep')).toBe('1')
      expect(router.currentRoute.value.path).toBe('/login')
      const signOut = backend.requests.find((request) => path(request) === '/api/v1/auth/logout')
      expect(signOut && bodyOf(signOut)).toEqual({ refreshToken: 'r2', allDevices: false })
      expect(signOut?.headers.has('Authorization')).toBe(false)
    })

    it('only logs a failing sign-out call', async () => {
      storeSignIn({ auth_token: 'a1', auth_refresh_token: 'r1' })
      const error = vi.spyOn(console, 'error').mockImplementation(() => {})
      const { auth, router } = setUp(() => reply(500))
      await auth.logout()
      expect(router.currentRoute.value.path).toBe('/login')
      expect(auth.isAuthenticated).toBe(false)
      expect(error).toHaveBeenCalledWith('Failed to log out from backend:', expect.anything())
    })
  })

  it('setUser replaces and stores the user', () => {
    const { auth } = setUp(() => reply(500))
    auth.setUser(lan)
    expect(auth.user).toEqual(lan)
    expect(localStorage.getItem('auth_user')).toBe(JSON.stringify(lan))
  })

  it('knows whether the user owns the current clinic', () => {
    const { auth } = setUp(() => reply(500))
    auth.setUser(lan)
    auth.setCurrentProviderId('p1')
    expect(auth.isOwner).toBe(true)
    auth.setCurrentProviderId('p2')
    expect(auth.isOwner).toBe(false)
    expect(localStorage.getItem('current_provider_id')).toBe('p2')
  })
})
