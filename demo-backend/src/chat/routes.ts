import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import { requiredTrimmed } from '../http/bodyFields.ts'
import { providerTopic, type TopicPublisher } from '../live/topics.ts'
import { nextNotificationId } from '../notifications/notifications.ts'
import type { DemoStore } from '../store.ts'
import { conversationsOf } from './conversations.ts'
import { markThreadRead, MAX_MESSAGE_LENGTH, messageView, nextMessageId, threadOf } from './messages.ts'
import type { StoredChatMessage } from './model.ts'

export interface ChatRoutesOptions {
  store: DemoStore
  tokens: TokenService
  publisher: TopicPublisher
}

type CustomerRequest = FastifyRequest<{ Params: { customerId: string } }>

/** The customer must be one of the clinic's own; another clinic's customer is not found. */
function requireClinicCustomer(store: DemoStore, providerId: string, customerId: string): void {
  const known = store.data.customers.some((customer) => customer.id === customerId && customer.providerId === providerId)
  if (!known) throw new HttpError(404, `Không tìm thấy khách hàng ${customerId}.`)
}

/** Stores a message and announces it on the clinic's chat topic. */
function postMessage(store: DemoStore, publisher: TopicPublisher, message: Omit<StoredChatMessage, 'id' | 'createdAt'>): StoredChatMessage {
  const stored: StoredChatMessage = { id: nextMessageId(), createdAt: new Date(store.now()).toISOString(), ...message }
  store.data.chatMessages.push(stored)
  publisher.publish(providerTopic('chat', stored.providerId), messageView(stored))
  return stored
}

export const chatRoutes: FastifyPluginAsync<ChatRoutesOptions> = async (app, { store, tokens, publisher }) => {
  app.get('/api/v1/chat/conversations', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return conversationsOf(store.data, providerId)
  })

  app.get('/api/v1/chat/conversations/:customerId/messages', async (request: CustomerRequest) => {
    const { providerId } = requireProvider(request, store, tokens)
    requireClinicCustomer(store, providerId, request.params.customerId)
    const thread = threadOf(store.data, providerId, request.params.customerId)
    markThreadRead(thread)
    return thread.map(messageView)
  })

  app.post('/api/v1/chat/conversations/:customerId/messages', async (request: CustomerRequest) => {
    const { providerId } = requireProvider(request, store, tokens)
    requireClinicCustomer(store, providerId, request.params.customerId)
    const content = requiredTrimmed(bodyRecord(request.body), 'content', MAX_MESSAGE_LENGTH, 'Tin nhắn không được để trống')
    const fault = store.data.chatFaults.sends.shift()
    if (fault !== undefined) throw new HttpError(fault, 'Máy chủ tạm thời không gửi được tin nhắn.')
    const stored = postMessage(store, publisher, {
      providerId,
      customerId: request.params.customerId,
      senderType: 'PROVIDER',
      content,
      readByProvider: true,
      messageType: 'TEXT',
    })
    return messageView(stored)
  })
}

export interface ChatTestRoutesOptions {
  store: DemoStore
  publisher: TopicPublisher
}

/** Stand-ins for the customer's app: a customer writes to the clinic; a coming send fails. */
export const chatTestRoutes: FastifyPluginAsync<ChatTestRoutesOptions> = async (app, { store, publisher }) => {
  app.post('/__test__/chat/customer-message', async (request) => {
    const body = bodyRecord(request.body)
    const customerId = requiredTrimmed(body, 'customerId', 200, 'Thiếu khách hàng')
    const content = requiredTrimmed(body, 'content', MAX_MESSAGE_LENGTH, 'Tin nhắn không được để trống')
    const customer = store.data.customers.find((candidate) => candidate.id === customerId)
    if (customer === undefined) throw new HttpError(404, `Không tìm thấy khách hàng ${customerId}.`)
    const stored = postMessage(store, publisher, {
      providerId: customer.providerId,
      customerId,
      senderType: 'CUSTOMER',
      content,
      readByProvider: false,
      messageType: 'TEXT',
    })
    store.data.notifications.push({
      id: nextNotificationId(),
      providerId: customer.providerId,
      userId: null,
      type: 'CHAT',
      title: `Tin nhắn mới từ ${customer.fullName}`,
      content,
      createdAt: stored.createdAt,
      targetId: customerId,
      readBy: [],
    })
    return messageView(stored)
  })

  app.post('/__test__/fail-next-chat-send', async (request) => {
    const { status = 500 } = bodyRecord(request.body)
    if (typeof status !== 'number' || !Number.isInteger(status) || status < 400 || status > 599) {
      throw new HttpError(400, 'status phải là mã lỗi HTTP từ 400 đến 599.')
    }
    store.data.chatFaults.sends.push(status)
    return { status: 'armed', pending: store.data.chatFaults.sends.length }
  })
}
