import * as v from 'valibot'
import { listOf } from '@core'

/**
 * Conversations and chat messages. The customers, appointments and reminders the messages
 * screen shows around them are their owners' records. Optional texts accept absent and null alike.
 */

const optionalText = v.nullish(v.string())

export const conversationSchema = v.object({
  customerId: v.string(),
  customerName: v.nullish(v.string(), null),
  customerPhone: v.nullish(v.string(), null),
  customerAvatarUrl: v.nullish(v.string(), null),
  lastMessage: v.nullish(v.string(), ''),
  lastSenderType: v.nullish(v.string(), ''),
  lastMessageAt: v.nullish(v.string(), null),
  unreadCount: v.nullish(v.number(), 0),
})
export type Conversation = v.InferOutput<typeof conversationSchema>

export const chatMessageSchema = v.object({
  id: v.string(),
  customerId: v.string(),
  senderType: v.string(),
  content: v.nullish(v.string(), ''),
  imageUrl: optionalText,
  messageType: v.nullish(v.string(), 'TEXT'),
  refId: optionalText,
  recalled: v.nullish(v.boolean(), false),
  createdAt: v.string(),
})
export type ChatMessage = v.InferOutput<typeof chatMessageSchema>

export const conversationListSchema = listOf(conversationSchema, 'conversation')
export const chatMessageListSchema = listOf(chatMessageSchema, 'chat message')
