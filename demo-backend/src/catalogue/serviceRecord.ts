import type { CatalogueService, PriceType, ProviderServiceConfig, ServiceCategory } from './model.ts'

/** A service as a clinic sees it: the catalogue entry with the clinic's configuration, when it has one. */
export interface ServiceRecord {
  serviceId: string
  providerServiceId: string | undefined
  name: string
  description: string | null
  category: ServiceCategory
  price: number | null
  priceType: PriceType
  durationMinutes: number | null
  commissionRate: number
  isActive: boolean
  configured: boolean
  custom: boolean
}

export function serviceRecord(service: CatalogueService, config: ProviderServiceConfig | undefined): ServiceRecord {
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
}
