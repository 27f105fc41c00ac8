import { navigateTo } from '@core'
import { useNotificationRepository, type NotificationRepository } from '../api/notificationRepository'
import { isPushDelivering } from '../push/pushRegistration'
import { notificationTarget } from './notificationTarget'

export interface DesktopNotifierOptions {
  repository?: NotificationRepository
  navigate?: (path: string) => Promise<void> | void
  /** The page's Notification facility; absent where the browser has none. */
  notifications?: typeof Notification | undefined
  /** Whether the window has the focus now. */
  hasFocus?: () => boolean
  /** Inside the desktop shell, which grants the permission to its own pages. */
  inShell?: () => boolean
  focusWindow?: () => void
  /** Push messages reach this browser. @default the page's push registration */
  pushDelivering?: () => boolean
  /** The page is visible (not minimised, not a hidden tab). */
  pageVisible?: () => boolean
}

/**
 * Tells the user about new notifications while the window is in the background: when the unread
 * count rises and the window has no focus, the newest unread notification becomes a system
 * notification; clicking it brings the window forward and opens the notification's target.
 * Works in the desktop shell, and in a browser once the user has allowed notifications.
 *
 * One event makes one system notification: while the page is hidden and push reaches this
 * browser, the push service worker shows the event, so the notifier stays quiet. (A visible page
 * receives push in the foreground as a toast only; then the notifier is the one that speaks.)
 */
export function useDesktopNotifier(options: DesktopNotifierOptions = {}) {
  const facility = 'notifications' in options ? options.notifications : globalThis.Notification
  const hasFocus = options.hasFocus ?? (() => document.hasFocus())
  const inShell = options.inShell ?? (() => window.isClinoraDesktop === true)
  const focusWindow = options.focusWindow ?? (() => window.focus())
  const navigate = options.navigate ?? ((path: string) => navigateTo(path))
  const pushDelivering = options.pushDelivering ?? isPushDelivering
  const pageVisible = options.pageVisible ?? (() => document.visibilityState === 'visible')
  let repository = options.repository

  async function permitted(): Promise<boolean> {
    if (facility === undefined) return false
    if (facility.permission === 'granted') return true
    // Only the shell asks on its own: it answers for its pages without bothering the user.
    if (facility.permission === 'default' && inShell()) return (await facility.requestPermission()) === 'granted'
    return false
  }

  async function announceNewest(): Promise<void> {
    if (!(await permitted()) || facility === undefined) return
    repository ??= useNotificationRepository()
    const newest = (await repository.list(false)).find((entry) => !entry.read)
    if (newest === undefined) return
    const shown = new facility(newest.title || 'Clinora', { body: newest.content, tag: `clinora-${newest.id}` })
    const target = notificationTarget(newest)
    shown.onclick = () => {
      focusWindow()
      shown.close()
      if (target !== null) void navigate(target)
    }
  }

  function onCount(count: number, previous: number | null): void {
    if (previous === null || count <= previous || hasFocus()) return
    if (!pageVisible() && pushDelivering()) return
    void announceNewest().catch((error: unknown) => console.warn('Desktop notification skipped:', error))
  }

  return { onCount }
}
