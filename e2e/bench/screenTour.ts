/**
 * The signed-in screens of the sidebar, in its order, and how the soak and heap benches move
 * between them: a click on the sidebar link (the router's own navigation, as a user makes it), then
 * a wait until the screen's root element is there.
 */
export interface TourScreen {
  path: string
  /** Selector of the screen's root element, present once the screen is mounted. */
  ready: string
}

export const TOUR_SCREENS: readonly TourScreen[] = [
  { path: '/', ready: '[data-route-name="index"]' },
  { path: '/appointments', ready: '[data-route-name="appointments"]' },
  { path: '/reminders', ready: '[data-route-name="reminders"]' },
  { path: '/customers', ready: '[data-route-name="customers"]' },
  { path: '/records', ready: '[data-testid="records-list"]' },
  { path: '/messages', ready: '[data-route-name="messages"]' },
  { path: '/reviews', ready: '[data-route-name="reviews"]' },
  { path: '/care-guides', ready: '[data-route-name="care-guides"]' },
  { path: '/services', ready: '[data-route-name="services"]' },
  { path: '/inventory', ready: '[data-route-name="inventory"]' },
  { path: '/reports', ready: '[data-route-name="reports"]' },
  { path: '/settings', ready: '[data-route-name="settings"]' },
]

/** Script body that clicks the sidebar link to `screen`; returns false when there is none. */
export function clickSidebarLink(screen: TourScreen): string {
  return `const link = document.querySelector('[data-testid="layout-sidebar"] a[href=${JSON.stringify(screen.path)}]');
    if (!link) return false; link.click(); return true`
}

/** Script body that is true once `screen` is shown. */
export function screenShown(screen: TourScreen): string {
  return `return location.pathname === ${JSON.stringify(screen.path)} && document.querySelector(${JSON.stringify(screen.ready)}) !== null`
}

export function mean(values: readonly number[]): number {
  return values.length === 0 ? 0 : values.reduce((sum, value) => sum + value, 0) / values.length
}
