import { createRouter, createWebHistory, type RouterHistory, type Router } from 'vue-router'
import { prefetchLayout } from '../layout/layouts'
import { routes } from './routes'

/**
 * The application's router: paths match without regard to case and a
 * trailing "/" is ignored.
 */
export function createAppRouter(history: RouterHistory = createWebHistory('/')): Router {
  const router = createRouter({
    history,
    routes,
    sensitive: false,
    strict: false,
    scrollBehavior: (_to, _from, saved) => saved ?? { top: 0 },
  })
  // Fetch the layout's code together with the screen's, before the screen shows.
  router.beforeResolve((to) => prefetchLayout(to.meta.layout))
  return router
}
