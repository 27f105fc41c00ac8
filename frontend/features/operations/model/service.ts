import * as v from 'valibot'
import { listOf } from '@core'

/**
 * The clinic's service record: a catalogue template or the clinic's own service, with the
 * clinic's configuration (price, duration, commission, status) when it has one. The booking
 * popups offer the services `isBookable` accepts and send `providerServiceId` as the service id.
 */

export const SERVICE_CATEGORIES = ['CHECKUP', 'VACCINE', 'GROOMING', 'BOARDING', 'LAB_TEST', 'HOME_VISIT', 'TRANSPORT', 'OTHER'] as const
export type ServiceCategory = (typeof SERVICE_CATEGORIES)[number]

export const SERVICE_CATEGORY_LABELS: Record<ServiceCategory, string> = {
  CHECKUP: 'Khám bệnh',
  VACCINE: 'Tiêm phòng',
  GROOMING: 'Spa / Grooming',
  BOARDING: 'Khách sạn',
  LAB_TEST: 'Xét nghiệm',
  HOME_VISIT: 'Khám tại nhà',
  TRANSPORT: 'Vận chuyển',
  OTHER: 'Khác',
}

export const PRICE_TYPES = ['FIXED', 'FROM', 'CONTACT'] as const
export type PriceType = (typeof PRICE_TYPES)[number]

export const PRICE_TYPE_LABELS: Record<PriceType, string> = {
  FIXED: 'Giá cố định',
  FROM: 'Giá "từ" (theo cân nặng/tình trạng)',
  CONTACT: 'Liên hệ báo giá',
}

export function isServiceCategory(value: string): value is ServiceCategory {
  return (SERVICE_CATEGORIES as readonly string[]).includes(value)
}

export function isPriceType(value: string): value is PriceType {
  return (PRICE_TYPES as readonly string[]).includes(value)
}

/** The label of a category; a value this build does not know is shown as stored. */
export function serviceCategoryLabel(category: string): string {
  return isServiceCategory(category) ? SERVICE_CATEGORY_LABELS[category] : category
}

const wireServiceSchema = v.object({
  serviceId: v.pipe(v.string(), v.minLength(1, 'expected a non-empty service id')),
  providerServiceId: v.nullish(v.string()),
  name: v.nullish(v.string(), ''),
  description: v.nullish(v.string()),
  /** One of the known categories, or any other text, shown as it is. */
  category: v.nullish(v.string()),
  price: v.nullish(v.number()),
  priceType: v.nullish(v.picklist(PRICE_TYPES)),
  durationMinutes: v.nullish(v.number()),
  commissionRate: v.nullish(v.number()),
  isActive: v.nullish(v.boolean()),
  configured: v.nullish(v.boolean()),
  custom: v.nullish(v.boolean()),
})

/** One service as the screens use it: absent values already read as their meaning. */
export interface ProviderService {
  serviceId: string
  /** The clinic's configuration id; undefined while the service is not configured. */
  providerServiceId: string | undefined
  name: string
  description: string | null
  category: string
  price: number | null
  /** Absent on the wire means "FIXED". */
  priceType: PriceType
  durationMinutes: number | null
  /** Fraction of the price (0.15 is 15 %); 0 when none. */
  commissionRate: number
  isActive: boolean
  configured: boolean
  custom: boolean
}

export const providerServiceSchema = v.pipe(
  wireServiceSchema,
  v.transform((wire): ProviderService => {
    const configured = wire.configured ?? wire.providerServiceId != null
    return {
      serviceId: wire.serviceId,
      providerServiceId: wire.providerServiceId || undefined,
      name: wire.name,
      description: wire.description ?? null,
      category: wire.category ?? 'OTHER',
      price: wire.price ?? null,
      priceType: wire.priceType ?? 'FIXED',
      durationMinutes: wire.durationMinutes ?? null,
      commissionRate: wire.commissionRate ?? 0,
      /** A configuration without a status counts as switched on. */
      isActive: wire.isActive ?? configured,
      configured,
      custom: wire.custom ?? false,
    }
  }),
)

/** The answer of GET /api/v1/provider/services (not paged). */
export const providerServiceListSchema = listOf(providerServiceSchema, 'service')

/** Only configured, active services with a configuration id can be booked. */
export function isBookable(service: ProviderService): boolean {
  return service.configured && service.isActive && service.providerServiceId !== undefined
}

const MONEY = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0 })

/** An amount in VND as the tables show it: 150.000đ. */
export function formatServicePrice(amount: number): string {
  return `${MONEY.format(amount)}đ`
}

/** The price column: "Liên hệ", "—", 150.000đ or Từ 150.000đ. */
export function priceText(service: Pick<ProviderService, 'price' | 'priceType'>): string {
  if (service.priceType === 'CONTACT') return 'Liên hệ'
  if (service.price === null) return '—'
  const amount = formatServicePrice(service.price)
  return service.priceType === 'FROM' ? `Từ ${amount}` : amount
}

/** "30 phút", or "—" when no duration is set. */
export function durationText(minutes: number | null): string {
  return minutes === null ? '—' : `${minutes} phút`
}

const VIETNAMESE = new Intl.Collator('vi')

/** Configured services first, then the others; each part by name in Vietnamese order. */
export function sortServices(services: readonly ProviderService[]): ProviderService[] {
  return [...services].sort((a, b) => Number(b.configured) - Number(a.configured) || VIETNAMESE.compare(a.name, b.name))
}
