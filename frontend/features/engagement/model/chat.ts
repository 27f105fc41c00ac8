import * as v from 'valibot'
import { listOf } from '@core'

/**
 * Wire shapes read by the messages screen: conversations, chat messages, and the few fields of
 * customers, appointments and reminders its side panel and cards show. Optional texts accept
 * absent and null alike.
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

export const chatPetSchema = v.object({
  id: v.string(),
  name: v.nullish(v.string(), ''),
  avatarUrl: optionalText,
  healthStatus: optionalText,
})
export type ChatPet = v.InferOutput<typeof chatPetSchema>

export const chatCustomerSchema = v.object({
  id: v.string(),
  fullName: optionalText,
  phone: optionalText,
  avatarUrl: optionalText,
  status: optionalText,
  email: optionalText,
  pets: v.nullish(v.array(chatPetSchema), []),
  petsCount: v.nullish(v.number()),
  visitsCount: v.nullish(v.number()),
  note: optionalText,
})
export type ChatCustomer = v.InferOutput<typeof chatCustomerSchema>

const namedSchema = v.object({ name: optionalText })

export const chatAppointmentSchema = v.object({
  id: v.string(),
  status: v.string(),
  requestedAt: v.string(),
  services: v.nullish(v.array(namedSchema), []),
  service: v.nullish(namedSchema),
})
export type ChatAppointment = v.InferOutput<typeof chatAppointmentSchema>

export const chatAppointmentPageSchema = v.object({
  items: v.nullish(v.array(chatAppointmentSchema), []),
  totalElements: v.nullish(v.number()),
})

export const chatReminderSchema = v.object({
  title: v.nullish(v.string(), ''),
  pet: v.nullish(namedSchema),
  dueDate: optionalText,
})
export type ChatReminder = v.InferOutput<typeof chatReminderSchema>
