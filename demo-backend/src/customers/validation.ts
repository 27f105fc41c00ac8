import { HttpError } from '../http-errors.ts'
import type { PetGender } from './model.ts'

export interface NewCustomer {
  fullName: string
  phone: string
  email: string
}

export interface NewPet {
  name: string
  species: string
  gender: PetGender
  dob: string
  weightKg: number
  breed: string | null
  allergies: string | null
  sterilized: boolean
}

const PHONE = /^[+]?[0-9\s-]{8,20}$/
const EMAIL = /^(?!\.)(?!.*\.\.)([A-Za-z0-9_'+\-.]*)[A-Za-z0-9_+-]@([A-Za-z0-9][A-Za-z0-9-]*\.)+[A-Za-z]{2,}$/
const GENDERS: readonly PetGender[] = ['MALE', 'FEMALE', 'UNKNOWN']
/** A birth date may sit up to a day ahead of the server's clock (the client's local midnight). */
const DOB_TOLERANCE_MS = 24 * 3600_000

function text(body: Record<string, unknown>, name: string): string {
  const value = body[name]
  if (value === undefined || value === null) return ''
  if (typeof value !== 'string') throw new HttpError(400, `Trường ${name} phải là chuỗi.`)
  return value.trim()
}

/** Every problem of the input at once, so that one answer names all of them. */
function refuseWhenAny(problems: string[]): void {
  if (problems.length > 0) throw new HttpError(400, problems.join('; '))
}

export function parseNewCustomer(body: Record<string, unknown>): NewCustomer {
  const fullName = text(body, 'fullName')
  const phone = text(body, 'phone')
  const email = text(body, 'email')
  const problems: string[] = []
  if (fullName === '') problems.push('Vui lòng nhập họ tên khách hàng')
  if (phone === '') problems.push('Vui lòng nhập số điện thoại')
  else if (!PHONE.test(phone)) problems.push('Số điện thoại không hợp lệ')
  if (email === '') problems.push('Vui lòng nhập email')
  else if (!EMAIL.test(email)) problems.push('Email không hợp lệ')
  refuseWhenAny(problems)
  return { fullName, phone, email }
}

export function parseNewPet(body: Record<string, unknown>, now: number): NewPet {
  const name = text(body, 'name')
  const species = text(body, 'species')
  const genderText = text(body, 'gender')
  const dobText = text(body, 'dob')
  const breed = text(body, 'breed')
  const allergies = text(body, 'allergies')
  const { weightKg, sterilized } = body
  if (sterilized !== undefined && sterilized !== null && typeof sterilized !== 'boolean') {
    throw new HttpError(400, 'Trường sterilized phải là true hoặc false.')
  }
  const problems: string[] = []
  if (name === '') problems.push('Vui lòng nhập tên thú cưng')
  if (species === '') problems.push('Vui lòng chọn loài')
  const gender = GENDERS.find((candidate) => candidate === genderText)
  if (gender === undefined) problems.push('Vui lòng chọn giới tính')
  const dob = Date.parse(dobText)
  if (dobText === '') problems.push('Vui lòng chọn ngày sinh')
  else if (Number.isNaN(dob)) problems.push(`Ngày sinh không hợp lệ: "${dobText}"`)
  else if (dob > now + DOB_TOLERANCE_MS) problems.push('Ngày sinh không được ở tương lai')
  const weightValid = typeof weightKg === 'number' && Number.isFinite(weightKg) && weightKg > 0
  if (!weightValid) problems.push('Vui lòng nhập cân nặng hợp lệ')
  refuseWhenAny(problems)
  return {
    name,
    species,
    gender: gender ?? 'UNKNOWN',
    dob: new Date(dob).toISOString(),
    weightKg: weightKg as number,
    breed: breed === '' ? null : breed,
    allergies: allergies === '' ? null : allergies,
    sterilized: sterilized === true,
  }
}
