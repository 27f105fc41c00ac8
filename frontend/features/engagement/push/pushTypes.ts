/** A push message as the page receives it while in the foreground. */
export interface ForegroundMessage {
  notification?: { title?: string; body?: string }
  data?: Record<string, string>
}

/** What push set-up needs of the messaging service's page client. */
export interface MessagingClient {
  isSupported(): Promise<boolean>
  getToken(vapidKey: string, registration: ServiceWorkerRegistration): Promise<string>
  onForegroundMessage(handler: (message: ForegroundMessage) => void): void
}

/** The five client settings of the push project. */
export interface FirebaseSettings {
  apiKey: string
  authDomain: string
  projectId: string
  messagingSenderId: string
  appId: string
}

export const FIREBASE_SETTING_NAMES = ['apiKey', 'authDomain', 'projectId', 'messagingSenderId', 'appId'] as const
export const SERVICE_WORKER_PATH = '/firebase-messaging-sw.js'
export const DEFAULT_PUSH_TITLE = 'Clinora AI'
