import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import multipart from '@fastify/multipart'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import { storeProfilePicture } from '../profiles/pictures.ts'
import type { SeedProvider } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import { parseProfileChanges } from './profileFields.ts'
import { parseWeek, weekBounds } from './schedule.ts'

export interface ProviderRoutesOptions {
  store: DemoStore
  tokens: TokenService
  publicBaseUrl: string
}

export const providerRoutes: FastifyPluginAsync<ProviderRoutesOptions> = async (app, { store, tokens, publicBaseUrl }) => {
  await app.register(multipart)

  function currentProvider(request: FastifyRequest): SeedProvider {
    const { providerId } = requireProvider(request, store, tokens)
    const provider = store.data.providers.find((candidate) => candidate.id === providerId)
    if (provider === undefined) throw new HttpError(404, 'Không tìm thấy phòng khám.')
    return provider
  }

  function profileOf(provider: SeedProvider) {
    const { id: _id, ...profile } = provider
    return profile
  }

  app.get('/api/v1/provider', async (request) => profileOf(currentProvider(request)))

  app.patch('/api/v1/provider', async (request) => {
    const provider = currentProvider(request)
    Object.assign(provider, parseProfileChanges(bodyRecord(request.body)))
    return profileOf(provider)
  })

  app.put('/api/v1/provider/working-hours', async (request) => {
    const provider = currentProvider(request)
    const week = parseWeek(request.body)
    Object.assign(provider, { workingHoursSchedule: week, ...weekBounds(week) })
    return profileOf(provider)
  })

  app.post('/api/v1/provider/logo', async (request) => {
    const provider = currentProvider(request)
    provider.logoUrl = await storeProfilePicture(request, store, publicBaseUrl)
    return profileOf(provider)
  })
}
