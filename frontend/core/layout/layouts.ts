import { defineAsyncComponent, type Component } from 'vue'
import { promotePrefetchHints } from '../app/prefetchHints'
import type { RouteLayout } from '../router/routeTable'

/** The start document's hint group of the main layout's files (see the build's prefetch plugin). */
export const MAIN_LAYOUT_HINTS = 'main-layout'

/** Loads the main layout's code (the module system keeps the first load). */
export const loadDefaultLayout = () => import('./DefaultLayout.vue')

export const DefaultLayout: Component = defineAsyncComponent(loadDefaultLayout)

/** Fetches a layout's code ahead, so it is ready when the screen shows. */
export async function prefetchLayout(layout: RouteLayout | undefined): Promise<void> {
  if (layout !== 'default') return
  promotePrefetchHints(MAIN_LAYOUT_HINTS)
  await loadDefaultLayout()
}
