export interface StoredChatMessage {
  id: string
  providerId: string
  customerId: string
  senderType: 'PROVIDER' | 'CUSTOMER'
  content: string
  createdAt: string
  /** Set when the clinic has read a customer's message. */
  readByProvider: boolean
}
