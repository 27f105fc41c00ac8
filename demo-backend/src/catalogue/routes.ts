import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'

export interface CatalogueRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

export const catalogueRoutes: FastifyPluginAsync<CatalogueRoutesOptions> = async (app, { store, tokens }) => {
  /** The shared templates and the clinic's own services, each with the clinic's configuration when it has one. */
  app.get('/api/v1/provider/services', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.catalogue
      .filter((service) => service.ownerProviderId === null || service.ownerProviderId === providerId)
      .map((service) => {
        const config = store.data.serviceConfigs.find(
          (candidate) => candidate.providerId === providerId && candidate.serviceId === service.serviceId,
        )
        return {
          serviceId: service.serviceId,
          providerServiceId: config?.providerServiceId,
          name: service.name,
          description: service.description,
          category: service.category,
          price: config?.price ?? null,
          priceType: config?.priceType ?? 'FIXED',
          durationMinutes: config?.durationMinutes ?? null,
          commissionRate: config?.commissionRate ?? 0,
          isActive: config?.isActive ?? false,
          configured: config !== undefined,
          custom: service.ownerProviderId !== null,
        }
      })
  })
}
