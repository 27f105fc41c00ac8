import { getApp, getApps, initializeApp, type FirebaseOptions } from 'firebase/app'
import { getMessaging, getToken, isSupported, onMessage, type MessagePayload } from 'firebase/messaging'
import type { ForegroundMessage, MessagingClient } from './pushTypes'

function asForeground(payload: MessagePayload): ForegroundMessage {
  return {
    ...(payload.notification ? { notification: { title: payload.notification.title, body: payload.notification.body } } : {}),
    ...(payload.data ? { data: payload.data } : {}),
  }
}

/** The page's Firebase Cloud Messaging client, loaded only when push is set up. */
export function createMessagingClient(options: FirebaseOptions): MessagingClient {
  let unsubscribe: (() => void) | null = null
  const messaging = () => getMessaging(getApps().length > 0 ? getApp() : initializeApp(options))
  return {
    isSupported: () => isSupported(),
    getToken: (vapidKey, serviceWorkerRegistration) => getToken(messaging(), { vapidKey, serviceWorkerRegistration }),
    onForegroundMessage(handler) {
      // A later set-up replaces the handler, so that one message never makes two toasts.
      unsubscribe?.()
      unsubscribe = onMessage(messaging(), (payload) => handler(asForeground(payload)))
    },
  }
}
