export type ChatSenderType = 'PROVIDER' | 'CUSTOMER'

export interface StoredChatMessage {
  id: string
  providerId: string
  customerId: string
  senderType: ChatSenderType
  content: string
  createdAt: string
  /** Set when the clinic has read a customer's message. */
  readByProvider: boolean
  /** An attached picture. */
  imageUrl?: string
  /** "APPOINTMENT_CARD", "REMINDER_CARD" or "TEXT". */
  messageType?: string
  /** The appointment or reminder a card points to. */
  refId?: string
  /** The sender took the message back. */
  recalled?: boolean
}

/** Faults a test arms for the chat: each entry makes one coming send fail with that status. */
export interface ChatFaults {
  sends: number[]
}
