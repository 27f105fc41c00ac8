import type { Router } from 'vue-router'
import { promotePrefetchHints, screenHintGroup } from '../app/prefetchHints'
import { prefetchLayout } from '../layout/layouts'
import { decideNavigation, navigationTarget } from './guard'

type LazyPage = () => Promise<unknown>

/**
 * What a page module may export beside its component: `prefetchPageData` starts the requests its
 * screen opens with. The first screen's loader calls it once the module has arrived, for a signed-in
 * start on that screen, so the answers are under way while the rest of the start-up runs.
 */
export interface PageDataPrefetch {
  prefetchPageData?: () => void
}

function startPageData(module: unknown): void {
  const prefetch = (module as PageDataPrefetch | null)?.prefetchPageData
  if (typeof prefetch === 'function') prefetch()
}

function isLazyPage(component: unknown): component is LazyPage {
  // Route components here are lazy loaders; a loaded component is an object.
  return typeof component === 'function' && component.length === 0
}

/**
 * Starts loading the code of the screen the first navigation will most likely show (the addressed
 * one, or the sign-in page when no sign-in is stored) together with its layout and the files the
 * start document hints for that screen (its pictures), so that it arrives
 * while the sign-in is still being confirmed instead of after. Loading is all it does: the
 * navigation itself still decides, and a guess that turns out wrong only costs a download (and,
 * signed in, the screen's first requests: see PageDataPrefetch).
 */
export function prefetchFirstScreen(router: Router, signedIn: boolean, address: string): void {
  const addressed = router.resolve(address)
  const decision = decideNavigation(navigationTarget(addressed), { isAuthenticated: signedIn })
  const screen = decision.kind === 'allow' ? addressed : router.resolve(decision.to)
  if (typeof screen.name === 'string') promotePrefetchHints(screenHintGroup(screen.name))
  const loads: Promise<unknown>[] = [prefetchLayout(screen.meta.layout)]
  // Signed out, the screen's requests would only be refused; a redirect shows another screen.
  const withData = signedIn && decision.kind === 'allow'
  for (const record of screen.matched) {
    for (const component of Object.values(record.components ?? {})) {
      if (!isLazyPage(component)) continue
      const load = component()
      loads.push(load)
      if (withData) {
        void load.then(startPageData).catch((error: unknown) => console.warn('Could not start the first screen’s requests early:', error))
      }
    }
  }
  // A failed download is retried, and reported, by the navigation that needs it.
  for (const load of loads) load.catch(() => undefined)
}
