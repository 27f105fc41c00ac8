import type { SeedData } from '../seed/index.ts'

export interface Conversation {
  customerId: string
  customerName: string | null
  customerPhone: string | null
  customerAvatarUrl: string | null
  lastMessage: string
  lastSenderType: string
  lastMessageAt: string | null
  unreadCount: number
}

/** One conversation per customer who has exchanged messages with the clinic, the most recent first. */
export function conversationsOf(data: SeedData, providerId: string): Conversation[] {
  const byCustomer = new Map<string, Conversation>()
  const messages = data.chatMessages
    .filter((message) => message.providerId === providerId)
    .sort((a, b) => Date.parse(a.createdAt) - Date.parse(b.createdAt))
  for (const message of messages) {
    let conversation = byCustomer.get(message.customerId)
    if (conversation === undefined) {
      const customer = data.customers.find((candidate) => candidate.id === message.customerId)
      conversation = {
        customerId: message.customerId,
        customerName: customer?.fullName ?? null,
        customerPhone: customer?.phone ?? null,
        customerAvatarUrl: customer?.avatarUrl ?? null,
        lastMessage: '',
        lastSenderType: '',
        lastMessageAt: null,
        unreadCount: 0,
      }
      byCustomer.set(message.customerId, conversation)
    }
    conversation.lastMessage = message.content
    conversation.lastSenderType = message.senderType
    conversation.lastMessageAt = message.createdAt
    if (message.senderType === 'CUSTOMER' && !message.readByProvider) conversation.unreadCount += 1
  }
  return [...byCustomer.values()].sort((a, b) => Date.parse(b.lastMessageAt ?? '') - Date.parse(a.lastMessageAt ?? ''))
}
