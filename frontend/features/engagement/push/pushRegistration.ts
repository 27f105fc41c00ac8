import { runtimeConfig } from '@core'
import { useDeviceTokenRepository, type DeviceTokenRepository } from '../api/deviceTokenRepository'
import { usePushToasts } from '../notifications/pushToasts'
import {
  DEFAULT_PUSH_TITLE,
  FIREBASE_SETTING_NAMES,
  SERVICE_WORKER_PATH,
  type FirebaseSettings,
  type ForegroundMessage,
  type MessagingClient,
} from './pushTypes'

/** What the browser offers for push; each part is absent where the browser has none. */
export interface PushEnvironment {
  notifications?: Pick<typeof Notification, 'permission' | 'requestPermission'>
  serviceWorkers?: Pick<ServiceWorkerContainer, 'register'>
}

export interface PushRegistrationOptions {
  settings: () => { firebase: FirebaseSettings; fcmVapidKey: string }
  environment: () => PushEnvironment | null
  loadClient: (firebase: FirebaseSettings) => Promise<MessagingClient>
  deviceTokens: () => Pick<DeviceTokenRepository, 'register' | 'unregister'>
  showToast: (title: string, body: string, data: Record<string, string>) => void
}

/** The service worker's address, carrying the five settings it cannot read by itself. */
export function serviceWorkerUrl(firebase: FirebaseSettings): string {
  const query = FIREBASE_SETTING_NAMES.map((name) => `${name}=${encodeURIComponent(firebase[name])}`).join('&')
  return `${SERVICE_WORKER_PATH}?${query}`
}

/** The toast of a foreground message; null for a message without a notification part. */
export function foregroundToast(message: ForegroundMessage): { title: string; body: string; data: Record<string, string> } | null {
  if (!message.notification) return null
  return { title: message.notification.title ?? DEFAULT_PUSH_TITLE, body: message.notification.body ?? '', data: message.data ?? {} }
}

/**
 * Web push for this browser: permission, service worker, registration token, and the device token
 * registered with the backend. Every missing piece ends set-up quietly; nothing here throws.
 */
export class PushRegistration {
  private token: string | null = null
  private registered = false

  constructor(private readonly options: PushRegistrationOptions) {}

  /** Push messages reach this browser: the backend holds its token. */
  get delivering(): boolean {
    return this.registered
  }

  async enable(): Promise<void> {
    const environment = this.options.environment()
    if (environment === null) return
    const { firebase, fcmVapidKey } = this.options.settings()
    if (!firebase.projectId || !fcmVapidKey) return
    const { notifications, serviceWorkers } = environment
    if (notifications === undefined || serviceWorkers === undefined) return
    try {
      const client = await this.options.loadClient(firebase)
      if (!(await client.isSupported())) return
      if (notifications.permission === 'denied') return
      if ((await notifications.requestPermission()) !== 'granted') return
      const registration = await serviceWorkers.register(serviceWorkerUrl(firebase))
      const token = await client.getToken(fcmVapidKey, registration)
      if (token) {
        this.token = token
        await this.options.deviceTokens().register(token, 'WEB')
        this.registered = true
      }
      client.onForegroundMessage((message) => {
        const toast = foregroundToast(message)
        if (toast) this.options.showToast(toast.title, toast.body, toast.data)
      })
    } catch (error) {
      console.warn('Push setup skipped:', error)
    }
  }

  async disable(): Promise<void> {
    const token = this.token
    if (token === null) return
    this.token = null
    this.registered = false
    try {
      await this.options.deviceTokens().unregister(token)
    } catch {
      // The backend forgets stale tokens by itself.
    }
  }
}

function browserEnvironment(): PushEnvironment | null {
  if (typeof window === 'undefined') return null
  return {
    ...('Notification' in window ? { notifications: window.Notification } : {}),
    ...(typeof navigator !== 'undefined' && 'serviceWorker' in navigator ? { serviceWorkers: navigator.serviceWorker } : {}),
  }
}

let registration: PushRegistration | null = null

/** The push registration of this page, created on first use. */
export function usePushRegistration(): PushRegistration {
  registration ??= new PushRegistration({
    settings: () => {
      const config = runtimeConfig()
      return { firebase: config.firebase, fcmVapidKey: config.fcmVapidKey }
    },
    environment: browserEnvironment,
    loadClient: async (firebase) => (await import('./messagingClient')).createMessagingClient(firebase),
    deviceTokens: () => useDeviceTokenRepository(),
    showToast: (title, body, data) => void usePushToasts().show(title, body, data),
  })
  return registration
}

/** Whether push messages reach this page's browser (set-up done and the token registered). */
export function isPushDelivering(): boolean {
  return registration?.delivering ?? false
}

/** Starts push for the signed-in user; never throws. */
export async function enablePush(): Promise<void> {
  await usePushRegistration().enable()
}
