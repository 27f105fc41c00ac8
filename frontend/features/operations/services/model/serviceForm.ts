import { isBlankText, NUMBER_MESSAGES, readAmountInput, readNumberInput } from '@ui'
import type { PriceType, ProviderService, ServiceCategory } from '../../model/service'

/**
 * The fields of the two service popups as typed (numbers stay text until saved), their rules
 * and the bodies the backend receives.
 */

/** Above this a price is a typing mistake (one billion dong). */
export const MAX_SERVICE_PRICE = 1_000_000_000
/** One performance longer than a week is a typing mistake. */
export const MAX_DURATION_MINUTES = 7 * 24 * 60

export const SERVICE_MESSAGES = {
  service: 'Vui lòng chọn dịch vụ',
  name: 'Vui lòng nhập tên dịch vụ',
  price: 'Vui lòng nhập giá hợp lệ',
  duration: 'Vui lòng nhập thời lượng hợp lệ',
  commission: 'Hoa hồng phải trong khoảng 0-100%',
} as const

export interface ServiceTermsForm {
  priceType: PriceType
  price: string
  durationMinutes: string
  commissionPercent: string
  isActive: boolean
}

export interface ServiceConfigForm extends ServiceTermsForm {
  serviceId: string
}

export interface CustomServiceForm extends ServiceTermsForm {
  name: string
  category: string
  description: string
}

export type ServiceFormField = 'serviceId' | 'name' | 'price' | 'durationMinutes' | 'commissionPercent'
export type ServiceFormErrors = Partial<Record<ServiceFormField, string>>

const DURATION = { min: 1, max: MAX_DURATION_MINUTES }
const COMMISSION = { min: 0, max: 100, decimals: 2 }
const PRICE = { min: 1, max: MAX_SERVICE_PRICE }

/** The percentage shown for a stored rate: 0.125 gives "12.5", none or 0 gives "". */
export function commissionPercentText(rate: number | null | undefined): string {
  if (!rate) return ''
  return String(Math.round(rate * 10_000) / 100)
}

/** The rate sent for a typed percentage: "15" gives 0.15, an empty field 0. */
export function commissionRateOf(percentText: string): number {
  const percent = readNumberInput(percentText, COMMISSION).value ?? null
  if (percent === null) return 0
  return Math.round(percent * 10_000) / 1_000_000
}

export function priceError(form: Pick<ServiceTermsForm, 'priceType' | 'price'>): string | undefined {
  if (form.priceType === 'CONTACT') return undefined
  const price = readAmountInput(form.price, PRICE)
  // Prices are whole đồng: 0,0000001 would be shown and charged as 0đ.
  if (price.error === NUMBER_MESSAGES.fractionalAmount) return price.error
  if (price.error !== undefined || price.value === null) return SERVICE_MESSAGES.price
  return undefined
}

export function durationError(text: string): string | undefined {
  const minutes = readNumberInput(text, DURATION)
  if (minutes.error !== undefined || minutes.value === null) return SERVICE_MESSAGES.duration
  return undefined
}

export function commissionError(text: string): string | undefined {
  const percent = readNumberInput(text, COMMISSION)
  if (percent.error === NUMBER_MESSAGES.decimals(COMMISSION.decimals)) return percent.error
  return percent.error === undefined ? undefined : SERVICE_MESSAGES.commission
}

function termsErrors(form: ServiceTermsForm): ServiceFormErrors {
  const errors: ServiceFormErrors = {}
  const price = priceError(form)
  if (price) errors.price = price
  const duration = durationError(form.durationMinutes)
  if (duration) errors.durationMinutes = duration
  const commission = commissionError(form.commissionPercent)
  if (commission) errors.commissionPercent = commission
  return errors
}

export function validateConfigForm(form: ServiceConfigForm): ServiceFormErrors {
  return { ...(form.serviceId.trim() === '' ? { serviceId: SERVICE_MESSAGES.service } : {}), ...termsErrors(form) }
}

export function validateCustomForm(form: CustomServiceForm): ServiceFormErrors {
  return { ...(isBlankText(form.name) ? { name: SERVICE_MESSAGES.name } : {}), ...termsErrors(form) }
}

export type ServiceTermsBody = {
  price: number
  priceType: PriceType
  durationMinutes: number
  commissionRate: number
  isActive: boolean
}

export type ServiceConfigBody = ServiceTermsBody & { serviceId: string }

export type CustomServiceBody = ServiceTermsBody & { name: string; description: string; category: string }

/** The terms of a form that passed its rules. */
function termsBody(form: ServiceTermsForm): ServiceTermsBody {
  return {
    price: form.priceType === 'CONTACT' ? 0 : (readAmountInput(form.price, PRICE).value ?? 0),
    priceType: form.priceType,
    durationMinutes: readNumberInput(form.durationMinutes, DURATION).value ?? 0,
    commissionRate: commissionRateOf(form.commissionPercent),
    isActive: form.isActive,
  }
}

export function configBody(form: ServiceConfigForm): ServiceConfigBody {
  return { serviceId: form.serviceId, ...termsBody(form) }
}

export function customServiceBody(form: CustomServiceForm): CustomServiceBody {
  return { name: form.name.trim(), description: form.description.trim(), category: form.category, ...termsBody(form) }
}

const EMPTY_TERMS: ServiceTermsForm = { priceType: 'FIXED', price: '', durationMinutes: '', commissionPercent: '', isActive: true }

function termsOf(service: ProviderService): ServiceTermsForm {
  return {
    priceType: service.priceType,
    price: service.price === null ? '' : String(service.price),
    durationMinutes: service.durationMinutes === null ? '' : String(service.durationMinutes),
    commissionPercent: commissionPercentText(service.commissionRate),
    isActive: service.isActive,
  }
}

/** The configuration popup: empty terms when activating, the record's terms when editing. */
export function configFormFor(service: ProviderService): ServiceConfigForm {
  return { serviceId: service.serviceId, ...(service.configured ? termsOf(service) : EMPTY_TERMS) }
}

const NEW_CATEGORY: ServiceCategory = 'CHECKUP'

/** The custom popup: empty for a new service, filled from the record when editing. */
export function customFormFor(service: ProviderService | null): CustomServiceForm {
  if (service === null) return { name: '', category: NEW_CATEGORY, description: '', ...EMPTY_TERMS }
  return {
    name: service.name,
    category: service.category || 'OTHER',
    description: service.description ?? '',
    ...(service.configured ? termsOf(service) : EMPTY_TERMS),
  }
}
