import { describe, expect, it, vi } from 'vitest'
import { backgroundNotification, installNotificationClick, settingsFromAddress, showBackgroundMessage, type NotificationClickLike, type WorkerClient, type WorkerScope } from './workerHandlers'

/** A stand-in for the worker's global scope that records what the handlers do. */
function fakeSelf(windows: WorkerClient[] = []) {
  const listeners: ((event: NotificationClickLike) => void)[] = []
  const scope = {
    location: { href: 'https://portal.test/firebase-messaging-sw.js?apiKey=k%201&authDomain=a&projectId=p&messagingSenderId=s&appId=app' },
    registration: { showNotification: vi.fn(async () => undefined) },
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
  ])('shows a background message %j', async (message, title, body, data) => {
    const { scope } = fakeSelf()
    await showBackgroundMessage(scope, message)
    expect(scope.registration.showNotification).toHaveBeenCalledWith(title, { body, icon: '/favicon.ico', badge: '/favicon.ico', data })
    expect(backgroundNotification(message).title).toBe(title)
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
