import { defineAsyncComponent, type Component } from 'vue'
import type { RouteLayout } from '../router/routeTable'

/** Loads the main layout's code (the module system keeps the first load). */
export const loadDefaultLayout = () => import('./DefaultLayout.vue')

export const DefaultLayout: Component = defineAsyncComponent(loadDefaultLayout)

/** Fetches a layout's code ahead, so it is ready when the screen shows. */
export async function prefetchLayout(layout: RouteLayout | undefined): Promise<void> {
  if (layout === 'default') await loadDefaultLayout()
}
