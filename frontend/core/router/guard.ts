import type { RouteLocationNormalized, RouteLocationRaw, Router } from 'vue-router'
import { isAppRouteName, type AppRouteName } from './routes'

/** What the guard needs to know about where a navigation goes. */
export interface NavigationTarget {
  /** The matched screen, or null for a path that matches no screen. */
  routeName: AppRouteName | null
  /** Path, query and fragment, as the user asked for them. */
  fullPath: string
}

export interface SessionSnapshot {
  isAuthenticated: boolean
}

export type NavigationDecision = { kind: 'allow' } | { kind: 'redirect'; to: RouteLocationRaw & { path: string } }

/** Screens a signed-out user may see. */
const PUBLIC_ROUTES: ReadonlySet<AppRouteName> = new Set(['login', 'invite-token'])

/** Paths below the invitation page stay open to signed-out users even when they match no screen. */
const INVITE_PATH_PREFIX = '/invite/'

function isPublicTarget(target: NavigationTarget): boolean {
  if (target.routeName !== null) return PUBLIC_ROUTES.has(target.routeName)
  const path = target.fullPath.split(/[?#]/, 1)[0] ?? ''
  return path.toLowerCase().startsWith(INVITE_PATH_PREFIX)
}

/**
 * The route guard's rules: signed-out users go to the sign-in page (which
 * brings them back afterwards), also from a path that matches no screen, so
 * they see its not-found view once signed in; signed-in users skip the
 * sign-in page.
 */
export function decideNavigation(target: NavigationTarget, session: SessionSnapshot): NavigationDecision {
  if (!session.isAuthenticated && !isPublicTarget(target)) {
    return { kind: 'redirect', to: { path: '/login', query: { redirect: target.fullPath } } }
  }
  if (session.isAuthenticated && target.routeName === 'login') {
    return { kind: 'redirect', to: { path: '/' } }
  }
  return { kind: 'allow' }
}

/** The parts of the sign-in state the guard uses. */
export interface GuardSession {
  readonly isAuthenticated: boolean
  readonly isRehydrated: boolean
  rehydrate(): Promise<void>
  clearAuthState(): void
}

export interface RouteGuardOptions {
  /** The sign-in state; resolved lazily so that it is created on first use. */
  session: () => GuardSession
  /** True when both tokens are stored. */
  hasStoredSession: () => boolean
}

export function navigationTarget(to: { name?: RouteLocationNormalized['name'] | null; fullPath: string }): NavigationTarget {
  return { routeName: isAppRouteName(to.name) ? to.name : null, fullPath: to.fullPath }
}

/**
 * Restores a stored sign-in before the first navigation decides anything; a failure signs out
 * locally, so that the rules then send the navigation to "/login". Start-up calls it early to
 * overlap the check with loading the first screen; concurrent calls share one run.
 */
export async function restoreStoredSession(session: GuardSession, hasStoredSession: () => boolean): Promise<void> {
  if (session.isRehydrated || !hasStoredSession()) return
  try {
    await session.rehydrate()
  } catch (error) {
    console.error('Restoring the sign-in failed:', error)
    session.clearAuthState()
  }
}

/** Builds the hook that runs before every navigation, the first one included. */
export function createRouteGuard(options: RouteGuardOptions) {
  return async (to: RouteLocationNormalized): Promise<true | RouteLocationRaw> => {
    const session = options.session()
    await restoreStoredSession(session, options.hasStoredSession)
    const decision = decideNavigation(navigationTarget(to), { isAuthenticated: session.isAuthenticated })
    return decision.kind === 'allow' ? true : decision.to
  }
}

export function installRouteGuard(router: Router, options: RouteGuardOptions): void {
  router.beforeEach(createRouteGuard(options))
}
