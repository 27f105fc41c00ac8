import type { RouteLocationRaw, Router } from 'vue-router'

let appRouter: Router | null = null

/** Registers the application's router so that modules outside components can navigate. */
export function setAppRouter(router: Router | null): void {
  appRouter = router
}

export function getAppRouter(): Router | null {
  return appRouter
}

/** Navigates inside the application; before the router exists it loads the page instead. */
export async function navigateTo(to: RouteLocationRaw): Promise<void> {
  if (appRouter) {
    await appRouter.push(to)
    return
  }
  if (typeof to === 'string') window.location.assign(to)
}
