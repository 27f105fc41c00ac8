import { type RepositoryCall, segment, useRepositoryCall } from '@core'
import {
  chatMessageListSchema,
  chatMessageSchema,
  conversationListSchema,
  type ChatMessage,
  type Conversation,
} from './chatSchemas'

const CONVERSATIONS = '/api/v1/chat/conversations'

export function createChatRepository(call: RepositoryCall) {
  return {
    getConversations: () => call<Conversation[]>('GET', CONVERSATIONS, undefined, { schema: conversationListSchema }),
    /** `id` is the customer's id, which names the conversation. */
    getMessages: (id: string) =>
      call<ChatMessage[]>('GET', `${CONVERSATIONS}/${segment(id)}/messages`, undefined, { schema: chatMessageListSchema }),
    sendMessage: (id: string, content: string) =>
      call<ChatMessage>('POST', `${CONVERSATIONS}/${segment(id)}/messages`, { content }, { schema: chatMessageSchema }),
  }
}

export type ChatRepository = ReturnType<typeof createChatRepository>

export function useChatRepository(): ChatRepository {
  return createChatRepository(useRepositoryCall())
}
