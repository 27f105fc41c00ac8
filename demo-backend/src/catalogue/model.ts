export type ServiceCategory =
  | 'CHECKUP'
  | 'VACCINE'
  | 'GROOMING'
  | 'BOARDING'
  | 'LAB_TEST'
  | 'HOME_VISIT'
  | 'TRANSPORT'
  | 'OTHER'

export type PriceType = 'FIXED' | 'FROM' | 'CONTACT'

/** A service of the shared catalogue (template), or a clinic's own service when `ownerProviderId` is set. */
export interface CatalogueService {
  serviceId: string
  name: string
  description: string | null
  category: ServiceCategory
  /** Set for a clinic's custom service; such a service is listed for that clinic only. */
  ownerProviderId: string | null
}

/** A clinic's configuration of a catalogue or custom service: what it charges and whether it offers it. */
export interface ProviderServiceConfig {
  providerServiceId: string
  providerId: string
  serviceId: string
  price: number | null
  priceType: PriceType
  durationMinutes: number | null
  commissionRate: number
  isActive: boolean
}
