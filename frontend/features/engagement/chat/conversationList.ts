import type { Customer } from '@features/customers'
import type { ChatMessage, Conversation } from '../model'

export const RECALLED_TEXT = 'Tin nhắn đã thu hồi'
export const PICTURE_PREVIEW = '[Hình ảnh]'

/** An empty conversation standing for a customer who has not written yet. */
export function emptyConversation(customerId: string, name: string | null, phone: string | null, avatarUrl: string | null = null): Conversation {
  return {
    customerId,
    customerName: name,
    customerPhone: phone,
    customerAvatarUrl: avatarUrl,
    lastMessage: '',
    lastSenderType: '',
    lastMessageAt: null,
    unreadCount: 0,
  }
}

/**
 * The conversations in the order received, followed by the customers who have none yet (claimed
 * customers only), sorted by name.
 */
export function mergeConversations(conversations: readonly Conversation[], customers: readonly Customer[]): Conversation[] {
  const known = new Set(conversations.map((conversation) => conversation.customerId))
  const collator = new Intl.Collator('vi')
  const empty = customers
    .filter((customer) => !known.has(customer.id) && customer.status !== 'UNCLAIMED')
    .map((customer) => emptyConversation(customer.id, customer.fullName ?? null, customer.phone ?? null, customer.avatarUrl ?? null))
    .sort((a, b) => collator.compare(a.customerName ?? '', b.customerName ?? ''))
  return [...conversations, ...empty]
}

/** Conversations whose name (ignoring case) or phone (as typed) contains the search text. */
export function filterConversations(conversations: readonly Conversation[], search: string): Conversation[] {
  const needle = search.trim().toLowerCase()
  if (needle === '') return [...conversations]
  return conversations.filter(
    (conversation) =>
      (conversation.customerName ?? '').toLowerCase().includes(needle) || (conversation.customerPhone ?? '').includes(needle),
  )
}

export function previewOf(message: ChatMessage): string {
  if (message.recalled) return RECALLED_TEXT
  return message.content !== '' ? message.content : PICTURE_PREVIEW
}

/**
 * The list after `message` arrived: its conversation takes the message as preview and moves to the
 * top. Null when the conversation is not in the list (the caller reloads the list then).
 */
export function withPreview(
  conversations: readonly Conversation[],
  message: ChatMessage,
  countsAsUnread: boolean,
  now: Date,
): Conversation[] | null {
  const index = conversations.findIndex((conversation) => conversation.customerId === message.customerId)
  if (index === -1) return null
  const current = conversations[index]!
  const updated: Conversation = {
    ...current,
    lastMessage: previewOf(message),
    lastSenderType: message.senderType,
    lastMessageAt: now.toISOString(),
    unreadCount: current.unreadCount + (countsAsUnread ? 1 : 0),
  }
  return [updated, ...conversations.slice(0, index), ...conversations.slice(index + 1)]
}

/** The thread with `message` replacing the one of the same id in place, or appended. */
export function upsertMessage(thread: readonly ChatMessage[], message: ChatMessage): ChatMessage[] {
  const index = thread.findIndex((entry) => entry.id === message.id)
  if (index === -1) return [...thread, message]
  const next = [...thread]
  next[index] = message
  return next
}
