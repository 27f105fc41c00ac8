/**
 * The application's screens: name, path and layout, in one plain table that
 * tools outside the app read too (the browser tests visit every entry).
 * Each name gets its page in routes.ts.
 */

/** Layout a route is shown in: the main frame, or the screen alone on the whole window. */
export type RouteLayout = 'default' | false

export interface RouteTableEntry {
  name: string
  path: string
  layout: RouteLayout
}

export const ROUTE_TABLE = [
  { name: 'index', path: '/', layout: 'default' },
  { name: 'login', path: '/login', layout: false },
  { name: 'appointments', path: '/appointments', layout: 'default' },
  { name: 'appointments-id', path: '/appointments/:id', layout: 'default' },
  { name: 'appointments-id-receipt', path: '/appointments/:id/receipt', layout: false },
  { name: 'customers', path: '/customers', layout: 'default' },
  { name: 'customers-id', path: '/customers/:id', layout: 'default' },
  { name: 'records', path: '/records', layout: 'default' },
  { name: 'records-new', path: '/records/new', layout: 'default' },
  { name: 'records-id', path: '/records/:id', layout: 'default' },
  { name: 'records-id-edit', path: '/records/:id/edit', layout: 'default' },
  { name: 'services', path: '/services', layout: 'default' },
  { name: 'inventory', path: '/inventory', layout: 'default' },
  { name: 'reports', path: '/reports', layout: 'default' },
  { name: 'reviews', path: '/reviews', layout: 'default' },
  { name: 'messages', path: '/messages', layout: 'default' },
  { name: 'reminders', path: '/reminders', layout: 'default' },
  { name: 'care-guides', path: '/care-guides', layout: 'default' },
  { name: 'settings', path: '/settings', layout: 'default' },
  { name: 'user-settings', path: '/user-settings', layout: 'default' },
  { name: 'invite-token', path: '/invite/:token', layout: false },
] as const satisfies readonly RouteTableEntry[]

export type AppRouteName = (typeof ROUTE_TABLE)[number]['name']

export const APP_ROUTE_NAMES: readonly AppRouteName[] = ROUTE_TABLE.map((entry) => entry.name)
