import { nextTick } from 'vue'
import type { Router } from 'vue-router'

declare global {
  interface Window {
    dataLayer?: unknown[]
    gtag?: (...args: unknown[]) => void
  }
}

export const GTAG_SCRIPT_BASE = 'https://www.googletagmanager.com/gtag/js'

export interface AnalyticsOptions {
  /** The analytics measurement id; empty switches analytics off. */
  measurementId: string
  router: Router
  /** @default window */
  target?: Window
  /** @default () => new Date() */
  now?: () => Date
}

/**
 * Page-view analytics with Google Analytics 4. Does nothing at all when the
 * measurement id is empty. Returns whether analytics was set up.
 */
export function setupAnalytics(options: AnalyticsOptions): boolean {
  const id = options.measurementId.trim()
  if (id === '') return false
  const win = options.target ?? window
  const doc = win.document

  const script = doc.createElement('script')
  script.async = true
  script.src = `${GTAG_SCRIPT_BASE}?id=${encodeURIComponent(id)}`
  doc.head.appendChild(script)

  const dataLayer = (win.dataLayer ??= [])
  // The tag script reads the `arguments` object of each call, not an array.
  const gtag = function gtag(..._args: unknown[]): void {
    // eslint-disable-next-line prefer-rest-params
    dataLayer.push(arguments)
  }
  win.gtag = gtag
  gtag('js', (options.now ?? (() => new Date()))())
  gtag('config', id, { send_page_view: false })

  options.router.afterEach((to, _from, failure) => {
    if (failure) return
    // Wait for the view (and any error title) to render before reading the title.
    void nextTick(() => gtag('event', 'page_view', { page_path: to.path, page_title: doc.title }))
  })
  return true
}
