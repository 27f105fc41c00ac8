import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider, requireUser } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import { requiredTrimmed } from '../http/bodyFields.ts'
import { asQuery, optionalBoolean } from '../http/query.ts'
import type { DemoStore } from '../store.ts'
import { markRead, nextNotificationId, notificationsFor, notificationView, unreadCountFor } from './notifications.ts'

export interface NotificationRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

type IdRequest = FastifyRequest<{ Params: { id: string } }>

const MAX_TOKEN_LENGTH = 4096

export const notificationRoutes: FastifyPluginAsync<NotificationRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/notifications', async (request) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const unreadOnly = optionalBoolean(asQuery(request.query), 'unreadOnly') ?? false
    return notificationsFor(store.data, providerId, user.id)
      .map((entry) => notificationView(entry, user.id))
      .filter((entry) => !unreadOnly || !entry.read)
  })

  app.get('/api/v1/notifications/unread-count', async (request) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    return { count: unreadCountFor(store.data, providerId, user.id) }
  })

  // Registered before ":id/read" so that "read-all" is never taken for an id.
  app.patch('/api/v1/notifications/read-all', async (request) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const entries = notificationsFor(store.data, providerId, user.id)
    for (const entry of entries) markRead(entry, user.id)
    return { count: 0 }
  })

  app.patch('/api/v1/notifications/:id/read', async (request: IdRequest) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const entry = notificationsFor(store.data, providerId, user.id).find((candidate) => candidate.id === request.params.id)
    if (entry === undefined) throw new HttpError(404, `Không tìm thấy thông báo ${request.params.id}.`)
    markRead(entry, user.id)
    return notificationView(entry, user.id)
  })

  app.post('/api/v1/device-tokens', async (request) => {
    const user = requireUser(request, store, tokens)
    const body = bodyRecord(request.body)
    const token = requiredTrimmed(body, 'token', MAX_TOKEN_LENGTH, 'Thiếu mã thiết bị')
    const platform = typeof body.platform === 'string' && body.platform.trim() !== '' ? body.platform.trim() : 'WEB'
    // A browser belongs to whoever signed in on it last.
    store.data.deviceTokens = store.data.deviceTokens.filter((entry) => entry.token !== token)
    store.data.deviceTokens.push({ token, platform, userId: user.id, registeredAt: new Date(store.now()).toISOString() })
    return { token, platform }
  })

  app.post('/api/v1/device-tokens/unregister', async (request) => {
    const user = requireUser(request, store, tokens)
    const token = requiredTrimmed(bodyRecord(request.body), 'token', MAX_TOKEN_LENGTH, 'Thiếu mã thiết bị')
    // Only the owner's own registration is removed; unknown tokens are already gone.
    store.data.deviceTokens = store.data.deviceTokens.filter((entry) => !(entry.token === token && entry.userId === user.id))
    return { status: 'unregistered' }
  })
}

export interface NotificationTestRoutesOptions {
  store: DemoStore
}

/** Lets a test raise a notification of any type for a clinic. */
export const notificationTestRoutes: FastifyPluginAsync<NotificationTestRoutesOptions> = async (app, { store }) => {
  app.post('/__test__/notifications', async (request) => {
    const body = bodyRecord(request.body)
    const providerId = requiredTrimmed(body, 'providerId', 200, 'Thiếu phòng khám')
    const type = requiredTrimmed(body, 'type', 50, 'Thiếu loại thông báo')
    const title = requiredTrimmed(body, 'title', 500, 'Thiếu tiêu đề')
    const content = typeof body.content === 'string' ? body.content : ''
    const entry = {
      id: nextNotificationId(),
      providerId,
      userId: null,
      type,
      title,
      content,
      createdAt: new Date(store.now()).toISOString(),
      ...(typeof body.targetId === 'string' ? { targetId: body.targetId } : {}),
      ...(typeof body.redirectLink === 'string' ? { redirectLink: body.redirectLink } : {}),
      readBy: [],
    }
    store.data.notifications.push(entry)
    return notificationView(entry, '')
  })

  app.get('/__test__/device-tokens', async () => store.data.deviceTokens.map(({ token, platform, userId }) => ({ token, platform, userId })))
}
