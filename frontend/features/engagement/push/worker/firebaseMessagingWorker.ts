/**
 * The portal's push service worker, served as "/firebase-messaging-sw.js". It is bundled at build
 * time together with the pinned Firebase messaging client, so that it loads no script from
 * elsewhere. Its settings come from its own address (the page registers it with them).
 */
import { initializeApp } from 'firebase/app'
import { getMessaging, onBackgroundMessage } from 'firebase/messaging/sw'
import { installNotificationClick, settingsFromAddress, showBackgroundMessage, type WorkerScope } from './workerHandlers'

const scope = self as unknown as WorkerScope

// Clicks are handled even when messaging cannot start.
installNotificationClick(scope)

const settings = settingsFromAddress(scope.location.href)
if (settings.projectId) {
  const messaging = getMessaging(initializeApp(settings))
  onBackgroundMessage(messaging, (payload) => {
    void showBackgroundMessage(scope, {
      ...(payload.notification ? { notification: { title: payload.notification.title, body: payload.notification.body } } : {}),
      ...(payload.data ? { data: payload.data } : {}),
    })
  })
}
