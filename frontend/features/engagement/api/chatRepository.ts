import { type RepositoryCall, segment, useRepositoryCall } from '@core'
import {
  chatMessageListSchema,
  chatMessageSchema,
  conversationListSchema,
} from '../model'

const CONVERSATIONS = '/api/v1/chat/conversations'

export function createChatRepository(call: RepositoryCall) {
  return {
    getConversations: () => call('GET', CONVERSATIONS, undefined, { schema: conversationListSchema }),
    /** `id` is the customer's id, which names the conversation. */
    getMessages: (id: string) =>
      call('GET', `${CONVERSATIONS}/${segment(id)}/messages`, undefined, { schema: chatMessageListSchema }),
    sendMessage: (id: string, content: string) =>
      call('POST', `${CONVERSATIONS}/${segment(id)}/messages`, { content }, { schema: chatMessageSchema }),
  }
}

export type ChatRepository = ReturnType<typeof createChatRepository>

export function useChatRepository(): ChatRepository {
  return createChatRepository(useRepositoryCall())
}
