import { isBlankText } from '@ui'
import type { ProviderProfile } from '@core'
import { isValidEmail, isValidPhone } from './contactRules'

export interface ProfileForm {
  name: string
  email: string
  phone: string
  taxCode: string
  address: string
  province: string
  district: string
  latitude: string
  longitude: string
}

export type ProfileField = keyof ProfileForm
export type ProfileErrors = Partial<Record<ProfileField, string>>

export const EMPTY_PROFILE_FORM: ProfileForm = {
  name: '',
  email: '',
  phone: '',
  taxCode: '',
  address: '',
  province: '',
  district: '',
  latitude: '',
  longitude: '',
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '')
const coordinateText = (value: unknown): string => (typeof value === 'number' && Number.isFinite(value) ? String(value) : text(value))

/** The form texts of a profile; absent values are empty. */
export function profileFormOf(profile: ProviderProfile): ProfileForm {
  return {
    name: text(profile.name),
    email: text(profile.email),
    phone: text(profile.phone),
    taxCode: text(profile.taxCode),
    address: text(profile.address),
    province: text(profile.province),
    district: text(profile.district),
    latitude: coordinateText(profile.latitude),
    longitude: coordinateText(profile.longitude),
  }
}

const COORDINATE_LIMITS = { latitude: 90, longitude: 180 } as const
export const COORDINATE_MESSAGES = {
  latitude: 'Vĩ độ phải là số từ -90 đến 90',
  longitude: 'Kinh độ phải là số từ -180 đến 180',
} as const

/** A coordinate text as a number; null when empty; undefined when it is not a number in range. */
export function parseCoordinate(value: string, field: 'latitude' | 'longitude'): number | null | undefined {
  const trimmed = value.trim()
  if (trimmed === '') return null
  const number = Number(trimmed)
  if (!Number.isFinite(number) || Math.abs(number) > COORDINATE_LIMITS[field]) return undefined
  return number
}

/** Field errors of the form; the first rule of a field wins. */
export function validateProfileForm(form: ProfileForm): ProfileErrors {
  const errors: ProfileErrors = {}
  if (isBlankText(form.name)) errors.name = 'Vui lòng nhập tên phòng khám'
  if (form.email.trim() === '') errors.email = 'Vui lòng nhập email'
  else if (!isValidEmail(form.email)) errors.email = 'Email không đúng định dạng'
  if (form.phone.trim() === '') errors.phone = 'Vui lòng nhập số điện thoại'
  else if (!isValidPhone(form.phone)) errors.phone = 'Số điện thoại không đúng định dạng'
  if (form.taxCode.trim() === '') errors.taxCode = 'Vui lòng nhập mã số thuế'
  if (form.address.trim() === '') errors.address = 'Vui lòng nhập địa chỉ'
  for (const field of ['latitude', 'longitude'] as const) {
    if (parseCoordinate(form[field], field) === undefined) errors[field] = COORDINATE_MESSAGES[field]
  }
  return errors
}

/** What a profile change sends: texts as typed, coordinates as numbers or null. */
export type ProfileUpdateBody = Omit<ProfileForm, 'latitude' | 'longitude'> & { latitude: number | null; longitude: number | null }

export function profileUpdateOf(form: ProfileForm): ProfileUpdateBody {
  return {
    name: form.name,
    email: form.email,
    phone: form.phone,
    taxCode: form.taxCode,
    address: form.address,
    province: form.province,
    district: form.district,
    latitude: parseCoordinate(form.latitude, 'latitude') ?? null,
    longitude: parseCoordinate(form.longitude, 'longitude') ?? null,
  }
}
