import { describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter, type RouteRecordRaw } from 'vue-router'
import {
  createRouteGuard,
  decideNavigation,
  installRouteGuard,
  restoreStoredSession,
  type GuardSession,
  type NavigationTarget,
} from './guard'
import { routes } from './routes'

const signedIn = { isAuthenticated: true }
const signedOut = { isAuthenticated: false }

describe('decideNavigation', () => {
  it.each<[string, NavigationTarget, boolean, ReturnType<typeof decideNavigation>]>([
    [
      'signed-out deep link goes to sign-in with the full target',
      { routeName: 'customers-id', fullPath: '/customers/7?tab=pets#notes' },
      false,
      { kind: 'redirect', to: { path: '/login', query: { redirect: '/customers/7?tab=pets#notes' } } },
    ],
    ['signed-out home goes to sign-in', { routeName: 'index', fullPath: '/' }, false, { kind: 'redirect', to: { path: '/login', query: { redirect: '/' } } }],
    [
      'signed-out receipt needs sign-in too',
      { routeName: 'appointments-id-receipt', fullPath: '/appointments/5/receipt' },
      false,
      { kind: 'redirect', to: { path: '/login', query: { redirect: '/appointments/5/receipt' } } },
    ],
    ['signed-out sign-in page is shown', { routeName: 'login', fullPath: '/login?redirect=%2F' }, false, { kind: 'allow' }],
    ['signed-out invitation is shown', { routeName: 'invite-token', fullPath: '/invite/abc' }, false, { kind: 'allow' }],
    ['signed-in invitation is shown', { routeName: 'invite-token', fullPath: '/invite/abc' }, true, { kind: 'allow' }],
    ['signed-in sign-in page goes home', { routeName: 'login', fullPath: '/login' }, true, { kind: 'redirect', to: { path: '/' } }],
    ['signed-in screen is shown', { routeName: 'records-new', fullPath: '/records/new' }, true, { kind: 'allow' }],
    [
      'unknown path signed out goes to sign-in first',
      { routeName: null, fullPath: '/nope?x=1' },
      false,
      { kind: 'redirect', to: { path: '/login', query: { redirect: '/nope?x=1' } } },
    ],
    ['unknown path below the invitation signed out shows not-found', { routeName: null, fullPath: '/Invite/a/b' }, false, { kind: 'allow' }],
    ['unknown path signed in shows not-found', { routeName: null, fullPath: '/nope' }, true, { kind: 'allow' }],
  ])('%s', (_name, target, authenticated, expected) => {
    expect(decideNavigation(target, authenticated ? signedIn : signedOut)).toEqual(expected)
  })
})

/** A sign-in state whose rehydration finishes only when the test says so. */
function fakeSession(options: { storedToken: string | null; rehydrateFails?: boolean }) {
  let finish: () => void = () => {}
  const state = { token: null as string | null, rehydrated: false }
  const session: GuardSession = {
    get isAuthenticated() {
      return Boolean(state.token)
    },
    get isRehydrated() {
      return state.rehydrated
    },
    rehydrate: vi.fn(
      () =>
        new Promise<void>((resolve, reject) => {
          finish = () => {
            state.rehydrated = true
            if (options.rehydrateFails) reject(new Error('restore failed'))
            else {
              state.token = options.storedToken
              resolve()
            }
          }
        }),
    ),
    clearAuthState: vi.fn(() => {
      state.token = null
    }),
  }
  return { session, finish: () => finish(), state }
}

function routerWith(session: GuardSession, hasStoredSession: boolean) {
  const stubbed: RouteRecordRaw[] = routes.map((r) => ({ ...r, component: { render: () => null } }) as RouteRecordRaw)
  const router = createRouter({ history: createMemoryHistory(), routes: stubbed, sensitive: false, strict: false })
  installRouteGuard(router, { session: () => session, hasStoredSession: () => hasStoredSession })
  return router
}

describe('route guard', () => {
  it('waits for the stored sign-in to be restored before deciding', async () => {
    const { session, finish } = fakeSession({ storedToken: 'access' })
    const guard = createRouteGuard({ session: () => session, hasStoredSession: () => true })
    const target = { name: 'customers', fullPath: '/customers' } as Parameters<typeof guard>[0]
    let settled: unknown = 'pending'
    const decision = guard(target).then((r) => (settled = r))
    await Promise.resolve()
    expect(session.rehydrate).toHaveBeenCalledOnce()
    expect(settled).toBe('pending')
    finish()
    await decision
    expect(settled).toBe(true)
  })

  it('does not restore when only one token is stored', async () => {
    const { session } = fakeSession({ storedToken: 'access' })
    const router = routerWith(session, false)
    await router.push('/customers/9?q=a#x')
    expect(session.rehydrate).not.toHaveBeenCalled()
    expect(router.currentRoute.value.path).toBe('/login')
    expect(router.currentRoute.value.query.redirect).toBe('/customers/9?q=a#x')
    expect(new URLSearchParams(router.currentRoute.value.fullPath.split('?').slice(1).join('?')).get('redirect')).toBe(
      '/customers/9?q=a#x',
    )
  })

  it('signs out and sends to sign-in when restoring fails', async () => {
    const { session, finish } = fakeSession({ storedToken: 'access', rehydrateFails: true })
    const router = routerWith(session, true)
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const navigation = router.push('/reports')
    await vi.waitFor(() => expect(session.rehydrate).toHaveBeenCalled())
    finish()
    await navigation
    expect(session.clearAuthState).toHaveBeenCalled()
    expect(router.currentRoute.value.fullPath).toBe('/login?redirect=/reports')
  })

  it('signs out when a restore started ahead of the first navigation failed before it', async () => {
    const { session, finish } = fakeSession({ storedToken: 'access', rehydrateFails: true })
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const early = restoreStoredSession(session, () => true)
    finish()
    await early
    const router = routerWith(session, true)
    await router.push('/reports')
    expect(session.clearAuthState).toHaveBeenCalled()
    expect(session.rehydrate).toHaveBeenCalledOnce()
    expect(router.currentRoute.value.fullPath).toBe('/login?redirect=/reports')
  })

  it('lets a restored user through and keeps them off the sign-in page', async () => {
    const { session, finish } = fakeSession({ storedToken: 'access' })
    const router = routerWith(session, true)
    const navigation = router.push('/login')
    await vi.waitFor(() => expect(session.rehydrate).toHaveBeenCalled())
    finish()
    await navigation
    expect(router.currentRoute.value.path).toBe('/')
    await router.push('/Invite/abc')
    expect(router.currentRoute.value.name).toBe('invite-token')
  })

  it('asks a signed-out user to sign in before showing not-found for an unknown path', async () => {
    const { session } = fakeSession({ storedToken: null })
    const router = routerWith(session, false)
    await router.push('/does/not/exist')
    expect(router.currentRoute.value.path).toBe('/login')
    expect(router.currentRoute.value.query.redirect).toBe('/does/not/exist')
  })

  it('shows not-found for an unknown path to a signed-in user', async () => {
    const { session, finish } = fakeSession({ storedToken: 'access' })
    const router = routerWith(session, true)
    const navigation = router.push('/does/not/exist')
    await vi.waitFor(() => expect(session.rehydrate).toHaveBeenCalled())
    finish()
    await navigation
    expect(router.currentRoute.value.name).toBe('not-found')
  })
})
