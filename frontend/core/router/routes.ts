import type { RouteRecordRaw, RouteRecordSingleView } from 'vue-router'
import { APP_ROUTE_NAMES, ROUTE_TABLE, type AppRouteName, type RouteLayout } from './routeTable'

export { APP_ROUTE_NAMES, ROUTE_TABLE, type AppRouteName, type RouteLayout } from './routeTable'

declare module 'vue-router' {
  interface RouteMeta {
    layout?: RouteLayout
  }
}

/** Name of the route that shows the not-found view for a path that matches no screen. */
export const NOT_FOUND_ROUTE_NAME = 'not-found'

type AppRouteRecord = RouteRecordRaw & { name: AppRouteName; meta: { layout: RouteLayout } }

/** The page of each screen; each one is loaded the first time its route is visited. */
const pages: Record<AppRouteName, RouteRecordSingleView['component']> = {
  index: () => import('@features/appointments/pages/DashboardPage.vue'),
  login: () => import('../session/pages/LoginPage.vue'),
  appointments: () => import('@features/appointments/pages/AppointmentsPage.vue'),
  'appointments-id': () => import('@features/appointments/pages/AppointmentDetailPage.vue'),
  'appointments-id-receipt': () => import('@features/appointments/pages/AppointmentReceiptPage.vue'),
  customers: () => import('@features/customers/pages/CustomersPage.vue'),
  'customers-id': () => import('@features/customers/pages/CustomerDetailPage.vue'),
  records: () => import('@features/records/pages/RecordsPage.vue'),
  'records-new': () => import('@features/records/pages/RecordNewPage.vue'),
  'records-id': () => import('@features/records/pages/RecordDetailPage.vue'),
  'records-id-edit': () => import('@features/records/pages/RecordEditPage.vue'),
  services: () => import('@features/operations/pages/ServicesPage.vue'),
  inventory: () => import('@features/operations/pages/InventoryPage.vue'),
  reports: () => import('@features/operations/pages/ReportsPage.vue'),
  reviews: () => import('@features/operations/pages/ReviewsPage.vue'),
  messages: () => import('@features/engagement/pages/MessagesPage.vue'),
  reminders: () => import('@features/engagement/pages/RemindersPage.vue'),
  'care-guides': () => import('@features/engagement/pages/CareGuidesPage.vue'),
  settings: () => import('@features/admin/pages/SettingsPage.vue'),
  'user-settings': () => import('@features/admin/pages/UserSettingsPage.vue'),
  'invite-token': () => import('../session/pages/InvitePage.vue'),
}

/** The application's screens, in the order of the route table. */
export const appRoutes: AppRouteRecord[] = ROUTE_TABLE.map((entry) => ({
  name: entry.name,
  path: entry.path,
  meta: { layout: entry.layout },
  component: pages[entry.name],
}))

/** Any other path shows the not-found view, alone on the window. */
export const notFoundRoute: RouteRecordRaw = {
  name: NOT_FOUND_ROUTE_NAME,
  path: '/:pathMatch(.*)*',
  meta: { layout: false },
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
