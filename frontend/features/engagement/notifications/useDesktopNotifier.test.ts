import { describe, expect, it, vi } from 'vitest'
import type { NotificationRepository } from '../api/notificationRepository'
import type { UserNotificationEntry } from '../model'
import { useDesktopNotifier } from './useDesktopNotifier'

const newest: UserNotificationEntry = { id: 'n9', type: 'BOOKING', title: 'Lịch hẹn mới', content: 'Bé Lu', read: false, createdAt: null, targetId: 'apt-9', redirectLink: null }

function setUp(
  options: { permission?: NotificationPermission; focused?: boolean; inShell?: boolean; answer?: NotificationPermission; push?: boolean; visible?: boolean } = {},
) {
  const shown: { title: string; options: NotificationOptions; instance: { onclick: (() => void) | null; close: () => void } }[] = []
  class FakeNotification {
    static permission: NotificationPermission = options.permission ?? 'granted'
    static requestPermission = vi.fn(async () => options.answer ?? 'granted')
    onclick: (() => void) | null = null
    close = vi.fn()
    constructor(title: string, init: NotificationOptions) {
      shown.push({ title, options: init, instance: this })
    }
  }
  const repository = { list: vi.fn(async () => [{ ...newest, id: 'read', read: true }, newest]) } as unknown as NotificationRepository
  const navigate = vi.fn()
  const focusWindow = vi.fn()
  const notifier = useDesktopNotifier({
    repository,
    navigate,
    notifications: FakeNotification as unknown as typeof Notification,
    hasFocus: () => options.focused ?? false,
    inShell: () => options.inShell ?? false,
    focusWindow,
    pushDelivering: () => options.push ?? false,
    pageVisible: () => options.visible ?? true,
  })
  return { notifier, shown, navigate, focusWindow, FakeNotification }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0))

describe('desktop notifications', () => {
  it('shows the newest unread notification when the count rises in the background; a click raises the window and opens it', async () => {
    const { notifier, shown, navigate, focusWindow } = setUp()
    notifier.onCount(3, 2)
    await settle()
    expect(shown).toHaveLength(1)
    expect(shown[0]).toMatchObject({ title: 'Lịch hẹn mới', options: { body: 'Bé Lu' } })
    shown[0]!.instance.onclick?.()
    expect(focusWindow).toHaveBeenCalled()
    expect(navigate).toHaveBeenCalledWith('/appointments/apt-9')
  })

  it.each([
    ['the first count', { }, [3, null] as const],
    ['a count that did not rise', {}, [2, 2] as const],
    ['a focused window', { focused: true }, [3, 2] as const],
    ['a browser that was not allowed', { permission: 'default' as const }, [3, 2] as const],
    ['a denied permission in the shell', { permission: 'denied' as const, inShell: true }, [3, 2] as const],
  ])('shows nothing for %s', async (_case, options, [count, previous]) => {
    const { notifier, shown } = setUp(options)
    notifier.onCount(count, previous)
    await settle()
    expect(shown).toHaveLength(0)
  })

  // With push reaching the browser, a hidden page's events are shown by the push service worker.
  it.each([
    ['a hidden page with push', { push: true, visible: false }, 0],
    ['a visible page without focus with push (push brings only a toast)', { push: true, visible: true }, 1],
    ['a hidden page without push', { push: false, visible: false }, 1],
  ])('one system notification per event: %s', async (_case, options, expected) => {
    const { notifier, shown } = setUp(options)
    notifier.onCount(3, 2)
    await settle()
    expect(shown).toHaveLength(expected)
  })

  it('asks the shell for the permission, which it grants to its own pages', async () => {
    const { notifier, shown, FakeNotification } = setUp({ permission: 'default', inShell: true })
    notifier.onCount(1, 0)
    await settle()
    expect(FakeNotification.requestPermission).toHaveBeenCalled()
    expect(shown).toHaveLength(1)
  })
})
