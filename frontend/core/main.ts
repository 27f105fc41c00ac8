import { createPinia } from 'pinia'
import { createApp } from 'vue'
import { START_LOCATION } from 'vue-router'
import App from './App.vue'
import { setupAnalytics } from './app/analytics'
import { clearAppError, showAppError, toAppError } from './app/appError'
import { preloadDeclaredFonts, signalFirstScreenReady } from './app/firstScreenReady'
import { installApi } from './app/installApi'
import { watchPageLifecycle } from './app/pageLifecycle'
import { installUiTexts } from './app/uiTexts'
import { runtimeConfig } from './config/runtimeConfig'
import { setupI18n } from './i18n'
import { setAppRouter } from './router/appNavigation'
import { prefetchFirstScreen } from './router/firstScreen'
import { installRouteGuard, restoreStoredSession } from './router/guard'
import { createAppRouter } from './router'
import { installModuleReload, isReloadPending } from './router/moduleReload'
import { useAuthStore } from './session/authStore'
import { browserLocalStorage } from './app/browserStorage'
import { hasStoredSession } from './session/storageKeys'
import './styles/main.css'

/** Replaces whatever is in the mount point with the server-error view. */
async function showFatalError(error: unknown): Promise<void> {
  try {
    const { default: ServerErrorView } = await import('./app/ServerErrorView.vue')
    const info = toAppError(error)
    const host = document.querySelector('#app')
    if (host) host.innerHTML = ''
    createApp(ServerErrorView, {
      statusCode: info.statusCode,
      statusMessage: info.statusMessage,
      description: info.message,
    }).mount('#app')
  } catch (viewError) {
    console.error('Could not show the error view:', viewError)
  }
}

async function start(): Promise<void> {
  watchPageLifecycle()
  preloadDeclaredFonts()
  const app = createApp(App)

  const pinia = createPinia()
  app.use(pinia)

  const router = createAppRouter()
  const storedSession = () => hasStoredSession(browserLocalStorage())
  installRouteGuard(router, { session: () => useAuthStore(pinia), hasStoredSession: storedSession })
  installModuleReload(router, { onUnrecovered: showAppError })
  router.afterEach((_to, _from, failure) => {
    if (!failure) clearAppError()
  })
  // A sign-in that could not be confirmed at start is confirmed again on the next navigation
  // and when the network returns.
  const confirmUnconfirmedSession = () => {
    const session = useAuthStore(pinia)
    if (session.serverUnreachable) void session.confirmSession()
  }
  router.afterEach((_to, from, failure) => {
    // The first navigation is the one the start-up check itself ran in.
    if (!failure && from !== START_LOCATION) confirmUnconfirmedSession()
  })
  window.addEventListener('online', confirmUnconfirmedSession)
  setAppRouter(router)

  installApi(app, { onSessionExpired: () => useAuthStore(pinia).endExpiredSession() })
  // The sign-in check, the first screen's code and the texts load side by side; the first
  // navigation below then finds them under way or done.
  const { pathname, search, hash } = window.location
  prefetchFirstScreen(router, storedSession(), `${pathname}${search}${hash}`)
  void restoreStoredSession(useAuthStore(pinia), storedSession)
  await setupI18n()
  installUiTexts(app)
  setupAnalytics({ measurementId: runtimeConfig().ga4MeasurementId, router })

  // Installing the router starts the initial navigation; the guard runs for it.
  app.use(router)
  try {
    await router.isReady()
  } catch (error) {
    if (isReloadPending()) return
    console.error('Initial navigation failed:', error)
    showAppError(error)
  }
  app.mount('#app')
  signalFirstScreenReady({ rendered: () => useAuthStore(pinia).isRehydrated })
}

/** Creates and mounts the application; the entry module calls it once the feature areas are installed. */
export function startApplication(): void {
  start().catch((error: unknown) => {
    console.error('Error while mounting app:', error)
    void showFatalError(error)
  })
}
