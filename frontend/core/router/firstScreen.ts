import type { Router } from 'vue-router'
import { prefetchLayout } from '../layout/layouts'
import { decideNavigation, navigationTarget } from './guard'

type LazyPage = () => Promise<unknown>

function isLazyPage(component: unknown): component is LazyPage {
  // Route components here are lazy loaders; a loaded component is an object.
  return typeof component === 'function' && component.length === 0
}

/**
 * Starts loading the code of the screen the first navigation will most likely show (the addressed
 * one, or the sign-in page when no sign-in is stored) together with its layout, so that it arrives
 * while the sign-in is still being confirmed instead of after. Loading is all it does: the
 * navigation itself still decides, and a guess that turns out wrong only costs a download.
 */
export function prefetchFirstScreen(router: Router, signedIn: boolean, address: string): void {
  const addressed = router.resolve(address)
  const decision = decideNavigation(navigationTarget(addressed), { isAuthenticated: signedIn })
  const screen = decision.kind === 'allow' ? addressed : router.resolve(decision.to)
  const loads: Promise<unknown>[] = [prefetchLayout(screen.meta.layout)]
  for (const record of screen.matched) {
    for (const component of Object.values(record.components ?? {})) {
      if (isLazyPage(component)) loads.push(component())
    }
  }
  // A failed download is retried, and reported, by the navigation that needs it.
  for (const load of loads) load.catch(() => undefined)
}
