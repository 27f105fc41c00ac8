import type { RouteRecordRaw } from 'vue-router'

/** Layout a route is shown in: the main frame, or the screen alone on the whole window. */
export type RouteLayout = 'default' | false

declare module 'vue-router' {
  interface RouteMeta {
    layout?: RouteLayout
  }
}

/** Name of the route that shows the not-found view for a path that matches no screen. */
export const NOT_FOUND_ROUTE_NAME = 'not-found'

export const APP_ROUTE_NAMES = [
  'index',
  'login',
  'appointments',
  'appointments-id',
  'appointments-id-receipt',
  'customers',
  'customers-id',
  'records',
  'records-new',
  'records-id',
  'records-id-edit',
  'services',
  'inventory',
  'reports',
  'reviews',
  'messages',
  'reminders',
  'care-guides',
  'settings',
  'user-settings',
  'invite-token',
] as const

export type AppRouteName = (typeof APP_ROUTE_NAMES)[number]

type AppRouteRecord = RouteRecordRaw & { name: AppRouteName; meta: { layout: RouteLayout } }

const main = { layout: 'default' } as const
const alone = { layout: false } as const

/** The application's screens; each one is loaded the first time its route is visited. */
export const appRoutes: AppRouteRecord[] = [
  { name: 'index', path: '/', meta: main, component: () => import('@features/appointments/pages/DashboardPage.vue') },
  { name: 'login', path: '/login', meta: alone, component: () => import('../session/pages/LoginPage.vue') },
  { name: 'appointments', path: '/appointments', meta: main, component: () => import('@features/appointments/pages/AppointmentsPage.vue') },
  { name: 'appointments-id', path: '/appointments/:id', meta: main, component: () => import('@features/appointments/pages/AppointmentDetailPage.vue') },
  {
    name: 'appointments-id-receipt',
    path: '/appointments/:id/receipt',
    meta: alone,
    component: () => import('@features/appointments/pages/AppointmentReceiptPage.vue'),
  },
  { name: 'customers', path: '/customers', meta: main, component: () => import('@features/customers/pages/CustomersPage.vue') },
  { name: 'customers-id', path: '/customers/:id', meta: main, component: () => import('@features/customers/pages/CustomerDetailPage.vue') },
  { name: 'records', path: '/records', meta: main, component: () => import('@features/records/pages/RecordsPage.vue') },
  { name: 'records-new', path: '/records/new', meta: main, component: () => import('@features/records/pages/RecordNewPage.vue') },
  { name: 'records-id', path: '/records/:id', meta: main, component: () => import('@features/records/pages/RecordDetailPage.vue') },
  { name: 'records-id-edit', path: '/records/:id/edit', meta: main, component: () => import('@features/records/pages/RecordEditPage.vue') },
  { name: 'services', path: '/services', meta: main, component: () => import('@features/operations/pages/ServicesPage.vue') },
  { name: 'inventory', path: '/inventory', meta: main, component: () => import('@features/operations/pages/InventoryPage.vue') },
  { name: 'reports', path: '/reports', meta: main, component: () => import('@features/operations/pages/ReportsPage.vue') },
  { name: 'reviews', path: '/reviews', meta: main, component: () => import('@features/operations/pages/ReviewsPage.vue') },
  { name: 'messages', path: '/messages', meta: main, component: () => import('@features/engagement/pages/MessagesPage.vue') },
  { name: 'reminders', path: '/reminders', meta: main, component: () => import('@features/engagement/pages/RemindersPage.vue') },
  { name: 'care-guides', path: '/care-guides', meta: main, component: () => import('@features/engagement/pages/CareGuidesPage.vue') },
  { name: 'settings', path: '/settings', meta: main, component: () => import('@features/admin/pages/SettingsPage.vue') },
  { name: 'user-settings', path: '/user-settings', meta: main, component: () => import('@features/admin/pages/UserSettingsPage.vue') },
  { name: 'invite-token', path: '/invite/:token', meta: alone, component: () => import('../session/pages/InvitePage.vue') },
]

/** Any other path shows the not-found view, alone on the window. */
export const notFoundRoute: RouteRecordRaw = {
  name: NOT_FOUND_ROUTE_NAME,
  path: '/:pathMatch(.*)*',
  meta: alone,
  component: () => import('../app/NotFoundView.vue'),
  props: (route) => notFoundProps(route.path),
}

/** What the not-found view shows for a path that matches no route. */
export function notFoundProps(path: string): { statusCode: number; statusMessage: string; description: string } {
  const text = `Page not found: ${path}`
  return { statusCode: 404, statusMessage: text, description: text }
}

export const routes: RouteRecordRaw[] = [...appRoutes, notFoundRoute]

export function isAppRouteName(name: unknown): name is AppRouteName {
  return typeof name === 'string' && (APP_ROUTE_NAMES as readonly string[]).includes(name)
}
