import type { SeedData } from '../seed/index.ts'
import type { StoredChatMessage } from './model.ts'

/** A chat message as the API sends it; the clinic-internal fields stay behind. */
export interface ChatMessageView {
  id: string
  customerId: string
  senderType: string
  content: string
  imageUrl?: string
  messageType: string
  refId?: string
  recalled: boolean
  createdAt: string
}

export function messageView(message: StoredChatMessage): ChatMessageView {
  return {
    id: message.id,
    customerId: message.customerId,
    senderType: message.senderType,
    content: message.recalled ? '' : message.content,
    ...(message.imageUrl !== undefined && !message.recalled ? { imageUrl: message.imageUrl } : {}),
    messageType: message.messageType ?? 'TEXT',
    ...(message.refId !== undefined ? { refId: message.refId } : {}),
    recalled: message.recalled ?? false,
    createdAt: message.createdAt,
  }
}

/** The conversation with one customer of a clinic, oldest message first. */
export function threadOf(data: SeedData, providerId: string, customerId: string): StoredChatMessage[] {
  return data.chatMessages
    .filter((message) => message.providerId === providerId && message.customerId === customerId)
    .sort((a, b) => Date.parse(a.createdAt) - Date.parse(b.createdAt))
}

/** The clinic has opened the conversation: the customer's messages count as read. */
export function markThreadRead(messages: readonly StoredChatMessage[]): void {
  for (const message of messages) {
    if (message.senderType === 'CUSTOMER') message.readByProvider = true
  }
}

export const MAX_MESSAGE_LENGTH = 4000

let sequence = 0

/** A message id that stays unique across resets of the store. */
export function nextMessageId(): string {
  sequence += 1
  return `msg-${Date.now().toString(36)}-${sequence}`
}
