import { type RepositoryCall, segment, useRepositoryCall } from '@core'
import type { Conversation, ChatMessage } from './engagementRecords'

const CONVERSATIONS = '/api/v1/chat/conversations'

export function createChatRepository(call: RepositoryCall) {
  return {
    getConversations: () => call<Conversation[]>('GET', CONVERSATIONS),
    /** `id` is the customer's id, which names the conversation. */
    getMessages: (id: string) => call<ChatMessage[]>('GET', `${CONVERSATIONS}/${segment(id)}/messages`),
    sendMessage: (id: string, content: string) =>
      call<ChatMessage>('POST', `${CONVERSATIONS}/${segment(id)}/messages`, { content }),
  }
}

export type ChatRepository = ReturnType<typeof createChatRepository>

export function useChatRepository(): ChatRepository {
  return createChatRepository(useRepositoryCall())
}
