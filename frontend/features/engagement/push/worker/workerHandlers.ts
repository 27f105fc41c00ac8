import { DEFAULT_PUSH_TITLE, FIREBASE_SETTING_NAMES, type FirebaseSettings } from '../pushTypes'

/** The parts of the service worker's global scope the handlers use (so tests can stand in for it). */
export interface WorkerScope {
  location: { href: string }
  registration: { showNotification(title: string, options: NotificationOptions): Promise<void> }
  clients: {
    matchAll(options: { type: 'window'; includeUncontrolled: boolean }): Promise<readonly WorkerClient[]>
    openWindow(url: string): Promise<unknown>
  }
  addEventListener(type: 'notificationclick', listener: (event: NotificationClickLike) => void): void
}

export interface WorkerClient {
  focus?: () => Promise<unknown>
}

export interface NotificationClickLike {
  notification: { close(): void }
  waitUntil(work: Promise<unknown>): void
}

/** A push message as the worker receives it in the background. */
export interface BackgroundMessage {
  notification?: { title?: string; body?: string }
  data?: Record<string, string>
}

export const NOTIFICATION_ICON = '/favicon.ico'

/** The settings the page put in the worker's address; absent ones are empty. */
export function settingsFromAddress(href: string): FirebaseSettings {
  const query = new URL(href).searchParams
  const entries = FIREBASE_SETTING_NAMES.map((name) => [name, query.get(name) ?? ''] as const)
  return Object.fromEntries(entries) as unknown as FirebaseSettings
}

/** The system notification of a background message. */
export function backgroundNotification(message: BackgroundMessage): { title: string; options: NotificationOptions } {
  return {
    title: message.notification?.title || DEFAULT_PUSH_TITLE,
    options: {
      body: message.notification?.body ?? '',
      icon: NOTIFICATION_ICON,
      badge: NOTIFICATION_ICON,
      data: message.data ?? {},
    },
  }
}

/**
 * The system notification of a message that arrives while no portal window is visible. The
 * messaging library itself shows every message that has a notification part before it hands the
 * message on to the worker's handler, so the worker shows only messages without one: each
 * message makes one system notification.
 */
export async function showBackgroundMessage(scope: WorkerScope, message: BackgroundMessage): Promise<void> {
  if (message.notification) return
  const { title, options } = backgroundNotification(message)
  await scope.registration.showNotification(title, options)
}

/** Brings a portal window forward, or opens one on "/" when there is none to focus. */
export async function focusPortal(scope: WorkerScope): Promise<void> {
  const windows = await scope.clients.matchAll({ type: 'window', includeUncontrolled: true })
  const focusable = windows.find((client) => typeof client.focus === 'function')
  if (focusable?.focus) {
    await focusable.focus()
    return
  }
  await scope.clients.openWindow('/')
}

export function installNotificationClick(scope: WorkerScope): void {
  scope.addEventListener('notificationclick', (event) => {
    event.notification.close()
    event.waitUntil(focusPortal(scope))
  })
}
