import { describe, expect, it, vi } from 'vitest'
import { foregroundToast, PushRegistration, serviceWorkerUrl, type PushEnvironment, type PushRegistrationOptions } from './pushRegistration'
import type { ForegroundMessage, MessagingClient } from './pushTypes'

const FIREBASE = { apiKey: 'key', authDomain: 'clinora.test', projectId: 'clinora', messagingSenderId: '42', appId: '1:42:web' }

function setUp(overrides: { vapid?: string; projectId?: string; environment?: PushEnvironment | null; supported?: boolean; permission?: NotificationPermission; answer?: NotificationPermission; register?: () => Promise<void> } = {}) {
  let foreground: ((message: ForegroundMessage) => void) | null = null
  const client: MessagingClient = {
    isSupported: vi.fn(async () => overrides.supported ?? true),
    getToken: vi.fn(async () => 'fcm-token'),
    onForegroundMessage: vi.fn((handler) => {
      foreground = handler
    }),
  }
  const requestPermission = vi.fn(async () => overrides.answer ?? 'granted')
  const register = vi.fn(async () => ({}) as ServiceWorkerRegistration)
  const deviceTokens = { register: vi.fn(overrides.register ?? (async () => undefined)), unregister: vi.fn(async () => undefined) }
  const showToast = vi.fn()
  const environment: PushEnvironment | null =
    overrides.environment !== undefined
      ? overrides.environment
      : { notifications: { permission: overrides.permission ?? 'default', requestPermission } as unknown as PushEnvironment['notifications'], serviceWorkers: { register } }
  const options: PushRegistrationOptions = {
    settings: () => ({ firebase: { ...FIREBASE, projectId: overrides.projectId ?? FIREBASE.projectId }, fcmVapidKey: overrides.vapid ?? 'vapid' }),
    environment: () => environment,
    loadClient: vi.fn(async () => client),
    deviceTokens: () => deviceTokens,
    showToast,
  }
  return { push: new PushRegistration(options), options, client, requestPermission, register, deviceTokens, showToast, foreground: () => foreground }
}

describe('push registration', () => {
  it('registers the worker with its settings, registers the token and shows foreground messages', async () => {
    const { push, register, deviceTokens, client, foreground, showToast } = setUp()
    await push.enable()
    expect(register).toHaveBeenCalledWith(serviceWorkerUrl(FIREBASE))
    expect(serviceWorkerUrl(FIREBASE)).toBe('/firebase-messaging-sw.js?apiKey=key&authDomain=clinora.test&projectId=clinora&messagingSenderId=42&appId=1%3A42%3Aweb')
    expect(client.getToken).toHaveBeenCalledWith('vapid', {})
    expect(deviceTokens.register).toHaveBeenCalledWith('fcm-token', 'WEB')
    expect(push.delivering).toBe(true)
    foreground()!({ notification: { body: 'Bé Lu' }, data: { type: 'CHAT' } })
    foreground()!({ data: { type: 'CHAT' } })
    expect(showToast).toHaveBeenCalledTimes(1)
    expect(showToast).toHaveBeenCalledWith('Clinora AI', 'Bé Lu', { type: 'CHAT' })
  })

  it.each([
    ['no browser window (the shell without push)', { environment: null }],
    ['no VAPID key', { vapid: '' }],
    ['no project', { projectId: '' }],
    ['no notification facility', { environment: { serviceWorkers: { register: vi.fn() } } }],
    ['no service workers', { environment: { notifications: { permission: 'default', requestPermission: vi.fn() } as unknown as PushEnvironment['notifications'] } }],
    ['an unsupported browser', { supported: false }],
    ['a denied permission', { permission: 'denied' as const }],
    ['a refused prompt', { answer: 'default' as const }],
  ])('ends quietly with %s', async (_case, overrides) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const { push, register, deviceTokens } = setUp(overrides)
    await push.enable()
    expect(register).not.toHaveBeenCalled()
    expect(deviceTokens.register).not.toHaveBeenCalled()
    expect(warn).not.toHaveBeenCalled()
    warn.mockRestore()
  })

  it('asks nothing without a VAPID key', async () => {
    const { push, requestPermission, options } = setUp({ vapid: '' })
    await push.enable()
    expect(requestPermission).not.toHaveBeenCalled()
    expect(options.loadClient).not.toHaveBeenCalled()
  })

  it('logs a failed registration, installs no handler, and never throws', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const { push, client } = setUp({ register: async () => Promise.reject(new Error('500')) })
    await expect(push.enable()).resolves.toBeUndefined()
    expect(warn).toHaveBeenCalledWith('Push setup skipped:', expect.any(Error))
    expect(client.onForegroundMessage).not.toHaveBeenCalled()
    expect(push.delivering).toBe(false)
    warn.mockRestore()
  })

  it('unregisters the token it registered, once, ignoring failures', async () => {
    const { push, deviceTokens } = setUp()
    await push.disable()
    expect(deviceTokens.unregister).not.toHaveBeenCalled()
    await push.enable()
    deviceTokens.unregister.mockRejectedValueOnce(new Error('down'))
    await expect(push.disable()).resolves.toBeUndefined()
    await push.disable()
    expect(push.delivering).toBe(false)
    expect(deviceTokens.unregister).toHaveBeenCalledTimes(1)
    expect(deviceTokens.unregister).toHaveBeenCalledWith('fcm-token')
  })

  it('keeps an empty title or body that is present', () => {
    expect(foregroundToast({ notification: { title: '', body: '' } })).toEqual({ title: '', body: '', data: {} })
  })
})
