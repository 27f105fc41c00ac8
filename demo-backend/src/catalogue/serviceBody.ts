import { HttpError } from '../http-errors.ts'
import {
  MAX_AMOUNT_VND,
  optionalBoolean,
  optionalChoice,
  optionalNumber,
  optionalTrimmed,
  requiredNumber,
  requiredTrimmed,
} from '../http/bodyFields.ts'
import { PRICE_TYPES, SERVICE_CATEGORIES, type PriceType, type ServiceCategory } from './model.ts'

/** One performance longer than a week is a typing mistake. */
export const MAX_DURATION_MINUTES = 7 * 24 * 60

/** What a clinic decides about a service it offers: the part shared by template configurations and custom services. */
export interface ServiceTerms {
  price: number
  priceType: PriceType
  durationMinutes: number
  commissionRate: number
  /** Absent: a new configuration is active, an existing one keeps its status. */
  isActive: boolean | undefined
}

export interface CustomServiceFields {
  name: string
  description: string | null
  category: ServiceCategory
}

/**
 * Price, duration, commission and status. A price is required and must be
 * above 0 unless the price type is "CONTACT" (then 0 is what the screen
 * sends); the commission is a fraction from 0 to 1, absent meaning none.
 */
export function parseServiceTerms(body: Record<string, unknown>): ServiceTerms {
  const priceType = optionalChoice(body, 'priceType', PRICE_TYPES) ?? 'FIXED'
  const price =
    priceType === 'CONTACT'
      ? (optionalNumber(body, 'price', { min: 0, max: MAX_AMOUNT_VND, message: 'Vui lòng nhập giá hợp lệ' }) ?? 0)
      : requiredNumber(body, 'price', { above: 0, max: MAX_AMOUNT_VND, message: 'Vui lòng nhập giá hợp lệ' })
  const durationMinutes = requiredNumber(body, 'durationMinutes', {
    above: 0,
    max: MAX_DURATION_MINUTES,
    integer: true,
    message: 'Vui lòng nhập thời lượng hợp lệ',
  })
  const commissionRate =
    optionalNumber(body, 'commissionRate', { min: 0, max: 1, message: 'Hoa hồng phải trong khoảng 0-100% (tỷ lệ từ 0 đến 1)' }) ?? 0
  const isActive = optionalBoolean(body, 'isActive')
  return { price, priceType, durationMinutes, commissionRate, isActive }
}

export function parseConfiguredServiceId(body: Record<string, unknown>): string {
  return requiredTrimmed(body, 'serviceId', 200, 'Vui lòng chọn dịch vụ')
}

export function parseCustomServiceFields(body: Record<string, unknown>): CustomServiceFields {
  const name = requiredTrimmed(body, 'name', 200, 'Vui lòng nhập tên dịch vụ')
  const description = optionalTrimmed(body, 'description', 2000) ?? null
  const category = optionalChoice(body, 'category', SERVICE_CATEGORIES)
  if (category === undefined) throw new HttpError(400, 'Vui lòng chọn nhóm dịch vụ (category).')
  return { name, description, category }
}
