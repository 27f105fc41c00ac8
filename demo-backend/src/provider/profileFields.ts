import { HttpError } from '../http-errors.ts'
import type { SeedProvider } from '../seed/index.ts'

/** The e-mail and phone forms the clinic's contact data must have (the screens check the same). */
export const EMAIL_PATTERN = /^(?!\.)(?!.*\.\.)([A-Za-z0-9_'+\-.]*)[A-Za-z0-9_+-]@([A-Za-z0-9][A-Za-z0-9-]*\.)+[A-Za-z]{2,}$/
export const PHONE_PATTERN = /^[+]?[0-9\s-]{8,20}$/

const TEXT_FIELDS = ['email', 'phone', 'taxCode', 'address', 'province', 'district'] as const
type ProfileChanges = Partial<Pick<SeedProvider, (typeof TEXT_FIELDS)[number] | 'name' | 'latitude' | 'longitude'>>

function coordinate(value: unknown, name: string, limit: number): number | null {
  if (value === null) return null
  if (typeof value !== 'number' || !Number.isFinite(value) || Math.abs(value) > limit) {
    throw new HttpError(400, `${name} phải là số từ -${limit} đến ${limit}.`)
  }
  return value
}

/** The changes of a profile update; only the fields present are changed, each checked. */
export function parseProfileChanges(body: Record<string, unknown>): ProfileChanges {
  const changes: ProfileChanges = {}
  if (body.name !== undefined) {
    if (typeof body.name !== 'string' || body.name.trim() === '') throw new HttpError(400, 'Vui lòng nhập tên phòng khám.')
    changes.name = body.name
  }
  for (const field of TEXT_FIELDS) {
    const value = body[field]
    if (value === undefined) continue
    if (value !== null && typeof value !== 'string') throw new HttpError(400, `Trường ${field} phải là chuỗi.`)
    changes[field] = value === null || value.trim() === '' ? null : value
  }
  if (changes.email != null && !EMAIL_PATTERN.test(changes.email.trim())) throw new HttpError(400, 'Email không đúng định dạng.')
  if (changes.phone != null && !PHONE_PATTERN.test(changes.phone.trim())) throw new HttpError(400, 'Số điện thoại không đúng định dạng.')
  if ('latitude' in body) changes.latitude = coordinate(body.latitude, 'Vĩ độ (latitude)', 90)
  if ('longitude' in body) changes.longitude = coordinate(body.longitude, 'Kinh độ (longitude)', 180)
  return changes
}
