import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import type { DemoStore } from '../store.ts'

export interface ProviderRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

export const providerRoutes: FastifyPluginAsync<ProviderRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/provider', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const provider = store.data.providers.find((candidate) => candidate.id === providerId)
    if (provider === undefined) throw new HttpError(404, 'Không tìm thấy phòng khám.')
    const { id: _id, ...profile } = provider
    return profile
  })
}
