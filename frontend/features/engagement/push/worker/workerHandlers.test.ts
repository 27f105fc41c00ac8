import { describe, expect, it, vi } from 'vitest'
import {
  backgroundNotification,
  installNotificationClick,
  settingsFromAddress,
  showBackgroundMessage,
  type BackgroundMessage,
  type NotificationClickLike,
  type WorkerClient,
  type WorkerScope,
} from './workerHandlers'

/** A stand-in for the worker's global scope that records what the handlers do. */
function fakeSelf(windows: WorkerClient[] = []) {
  const listeners: ((event: NotificationClickLike) => void)[] = []
  const scope = {
    location: { href: 'https://portal.test/firebase-messaging-sw.js?apiKey=k%201&authDomain=a&projectId=p&messagingSenderId=s&appId=app' },
    registration: { showNotification: vi.fn(async (_title: string, _options: NotificationOptions) => undefined) },
    clients: {
      matchAll: vi.fn(async () => windows),
      openWindow: vi.fn(async () => null),
    },
    addEventListener: (_type: 'notificationclick', listener: (event: NotificationClickLike) => void) => listeners.push(listener),
  } satisfies WorkerScope
  async function click(): Promise<{ close: ReturnType<typeof vi.fn> }> {
    const close = vi.fn()
    const work: Promise<unknown>[] = []
    for (const listener of listeners) listener({ notification: { close }, waitUntil: (promise) => work.push(promise) })
    await Promise.all(work)
    return { close }
  }
  return { scope, click }
}

describe('push service worker', () => {
  it('reads its settings from its own address', () => {
    expect(settingsFromAddress(fakeSelf().scope.location.href)).toEqual({ apiKey: 'k 1', authDomain: 'a', projectId: 'p', messagingSenderId: 's', appId: 'app' })
    expect(settingsFromAddress('https://portal.test/firebase-messaging-sw.js').projectId).toBe('')
  })

  it.each([
    [{ notification: { title: 'Lịch hẹn mới', body: 'Bé Lu' }, data: { type: 'APPOINTMENT' } }, 'Lịch hẹn mới', 'Bé Lu', { type: 'APPOINTMENT' }],
    [{ notification: { title: '', body: 'x' } }, 'Clinora AI', 'x', {}],
    [{ data: { type: 'CHAT' } }, 'Clinora AI', '', { type: 'CHAT' }],
  ])('the notification of a background message %j', (message, title, body, data) => {
    expect(backgroundNotification(message)).toEqual({ title, options: { body, icon: '/favicon.ico', badge: '/favicon.ico', data } })
  })

  it.each([
    ['with a notification part', { notification: { title: 'Lịch hẹn mới', body: 'Bé Lu' }, data: { type: 'APPOINTMENT' } }],
    ['without a notification part', { data: { type: 'CHAT' } }],
  ])('a background message %s makes one system notification', async (_case, message: BackgroundMessage) => {
    const { scope } = fakeSelf()
    // What the messaging library does with a background message: it shows one with a
    // notification part itself, then hands every message to the worker's handler.
    if (message.notification) await scope.registration.showNotification(message.notification.title ?? '', { body: message.notification.body })
    await showBackgroundMessage(scope, message)
    expect(scope.registration.showNotification).toHaveBeenCalledTimes(1)
  })

  it('shows a message without a notification part with the portal title and icon', async () => {
    const { scope } = fakeSelf()
    await showBackgroundMessage(scope, { data: { type: 'CHAT' } })
    expect(scope.registration.showNotification).toHaveBeenCalledWith('Clinora AI', { body: '', icon: '/favicon.ico', badge: '/favicon.ico', data: { type: 'CHAT' } })
  })

  it('on a click closes the notification and focuses the first window that can be focused', async () => {
    const first: WorkerClient = {}
    const second = { focus: vi.fn(async () => undefined) }
    const third = { focus: vi.fn(async () => undefined) }
    const { scope, click } = fakeSelf([first, second, third])
    installNotificationClick(scope)
    const { close } = await click()
    expect(close).toHaveBeenCalled()
    expect(scope.clients.matchAll).toHaveBeenCalledWith({ type: 'window', includeUncontrolled: true })
    expect(second.focus).toHaveBeenCalled()
    expect(third.focus).not.toHaveBeenCalled()
    expect(scope.clients.openWindow).not.toHaveBeenCalled()
  })

  it('opens the portal on "/" when no window is there', async () => {
    const { scope, click } = fakeSelf([])
    installNotificationClick(scope)
    await click()
    expect(scope.clients.openWindow).toHaveBeenCalledWith('/')
  })
})
