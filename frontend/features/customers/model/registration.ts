import { isBlankText, NUMBER_MESSAGES, readNumberInput, type NumberRule } from '@ui'
import type { NewCustomerBody, NewPetBody } from '../api/customerRecords'

/** The pet fields of the registration and add-pet forms, as typed. */
export interface PetForm {
  name: string
  species: string
  gender: string
  dob: Date | null
  /** As typed in the number field. */
  weightKg: string
  breed: string
  allergies: string[]
  sterilized: boolean
}

export type PetField = 'name' | 'species' | 'gender' | 'dob' | 'weightKg'
export type PetErrors = Partial<Record<PetField, string>>

/** The owner's fields of the registration form, as typed. */
export interface CustomerForm {
  fullName: string
  phone: string
  email: string
}

export type CustomerField = keyof CustomerForm
export type CustomerErrors = Partial<Record<CustomerField, string>>

export function emptyPetForm(): PetForm {
  return { name: '', species: '', gender: '', dob: null, weightKg: '', breed: '', allergies: [], sterilized: false }
}

export function emptyCustomerForm(): CustomerForm {
  return { fullName: '', phone: '', email: '' }
}

/** An optional plus, then 8 to 20 digits, spaces or hyphens. */
export const PHONE_PATTERN = /^[+]?[0-9\s-]{8,20}$/
/** No leading dot, no two dots in a row, a local part ending in a letter, digit, _, + or -, dotted domain labels, a top-level label of two letters or more. */
export const EMAIL_PATTERN = /^(?!\.)(?!.*\.\.)([A-Za-z0-9_'+\-.]*)[A-Za-z0-9_+-]@([A-Za-z0-9][A-Za-z0-9-]*\.)+[A-Za-z]{2,}$/

/** A pet's weight in kilograms: from 10 grams up to 200 kilograms, to the tens of grams. */
export const PET_WEIGHT: NumberRule = { min: 0.01, max: 200, decimals: 2 }
export const WEIGHT_REQUIRED = 'Vui lòng nhập cân nặng hợp lệ'
export const WEIGHT_TOO_LARGE = `Cân nặng tối đa ${PET_WEIGHT.max} kg`

/** The weight as a number, or undefined when it is empty or not a weight a pet can have. */
export function parseWeight(text: string): number | undefined {
  return readNumberInput(text, PET_WEIGHT).value ?? undefined
}

function weightError(text: string): string | undefined {
  const reading = readNumberInput(text, { min: -Number.MAX_VALUE, max: Number.MAX_VALUE, decimals: PET_WEIGHT.decimals ?? 0 })
  if (reading.error !== undefined) return reading.error === NUMBER_MESSAGES.notNumber ? WEIGHT_REQUIRED : reading.error
  if (reading.value === null || reading.value <= 0) return WEIGHT_REQUIRED
  return reading.value > PET_WEIGHT.max ? WEIGHT_TOO_LARGE : undefined
}

export function validateCustomer(form: CustomerForm): CustomerErrors {
  const errors: CustomerErrors = {}
  if (isBlankText(form.fullName)) errors.fullName = 'Vui lòng nhập họ tên khách hàng'
  const phone = form.phone.trim()
  if (phone === '') errors.phone = 'Vui lòng nhập số điện thoại'
  else if (!PHONE_PATTERN.test(phone)) errors.phone = 'Số điện thoại không hợp lệ'
  const email = form.email.trim()
  if (email === '') errors.email = 'Vui lòng nhập email'
  else if (!EMAIL_PATTERN.test(email)) errors.email = 'Email không hợp lệ'
  return errors
}

export function validatePet(pet: PetForm): PetErrors {
  const errors: PetErrors = {}
  if (isBlankText(pet.name)) errors.name = 'Vui lòng nhập tên thú cưng'
  if (pet.species.trim() === '') errors.species = 'Vui lòng chọn loài'
  if (pet.gender === '') errors.gender = 'Vui lòng chọn giới tính'
  if (pet.dob === null || Number.isNaN(pet.dob.getTime())) errors.dob = 'Vui lòng chọn ngày sinh'
  const weight = weightError(pet.weightKg)
  if (weight) errors.weightKg = weight
  return errors
}

export const hasErrors = (errors: object): boolean => Object.keys(errors).length > 0

export function customerBody(form: CustomerForm): NewCustomerBody {
  return { fullName: form.fullName.trim(), phone: form.phone.trim(), email: form.email.trim() }
}

/** The request of a validated pet: the birth date as the instant of its local midnight. */
export function petBody(pet: PetForm): NewPetBody {
  const dob = pet.dob ?? new Date(NaN)
  const midnight = new Date(dob.getFullYear(), dob.getMonth(), dob.getDate())
  const body: NewPetBody = {
    name: pet.name.trim(),
    species: pet.species.trim(),
    gender: pet.gender,
    dob: midnight.toISOString(),
    weightKg: parseWeight(pet.weightKg) ?? 0,
    sterilized: pet.sterilized,
  }
  const breed = pet.breed.trim()
  if (breed !== '') body.breed = breed
  const allergies = pet.allergies.map((entry) => entry.trim()).filter((entry) => entry !== '')
  if (allergies.length > 0) body.allergies = allergies.join(', ')
  return body
}

/** The message when the customer exists but some of the pets could not be added. */
export function partialFailureMessage(customerName: string, failedPetNames: readonly string[]): string {
  const names = failedPetNames.map((name) => (name.trim() === '' ? '(chưa đặt tên)' : name.trim()))
  return `Đã tạo khách hàng "${customerName}" nhưng lỗi khi thêm thú cưng: ${names.join(', ')} — vào trang chi tiết khách hàng để thêm lại.`
}
