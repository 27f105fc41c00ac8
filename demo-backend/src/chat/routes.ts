import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'
import { conversationsOf } from './conversations.ts'

export interface ChatRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

export const chatRoutes: FastifyPluginAsync<ChatRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/chat/conversations', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return conversationsOf(store.data, providerId)
  })
}
