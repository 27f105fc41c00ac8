import { findClinicPet } from '../customers/lookup.ts'
import { HttpError } from '../http-errors.ts'
import type { SeedData, SeedUser } from '../seed/index.ts'
import type { StoredRecordEntry } from './model.ts'

/** The head record of an entry: itself for a head, else the record it was attached to. */
export function headOf(data: SeedData, entry: StoredRecordEntry): StoredRecordEntry {
  if (entry.headId === null) return entry
  const head = data.medicalRecords.find((candidate) => candidate.id === entry.headId)
  if (head === undefined) throw new Error(`Visit ${entry.id} points at a missing record ${entry.headId}`)
  return head
}

/**
 * A clinic reads the records it wrote and every record of the pets of its
 * customers, whoever wrote them (a pet may have been treated elsewhere).
 */
export function isVisibleFrom(data: SeedData, providerId: string, head: StoredRecordEntry): boolean {
  return head.providerId === providerId || findClinicPet(data, providerId, head.petId) !== undefined
}

/** The entry with this id (a record or one of its visits), when the clinic may read its record. */
export function visibleEntry(data: SeedData, providerId: string, id: string): { entry: StoredRecordEntry; head: StoredRecordEntry } {
  const entry = data.medicalRecords.find((candidate) => candidate.id === id)
  const head = entry === undefined ? undefined : headOf(data, entry)
  if (entry === undefined || head === undefined || !isVisibleFrom(data, providerId, head)) {
    throw new HttpError(404, 'Không tìm thấy bệnh án.')
  }
  return { entry, head }
}

/** Only members of the clinic that wrote an entry may change it. */
export function requireAuthor(data: SeedData, user: SeedUser, entry: StoredRecordEntry): void {
  const member = data.memberships.some((membership) => membership.userId === user.id && membership.providerId === entry.providerId)
  if (!member) throw new HttpError(403, 'Bệnh án này thuộc phòng khám khác — bạn không có quyền sửa.')
}

/** Heads of the records a clinic may read, latest visit date first. */
export function visibleHeads(data: SeedData, providerId: string): StoredRecordEntry[] {
  return data.medicalRecords
    .filter((entry) => entry.headId === null && isVisibleFrom(data, providerId, entry))
    .sort((a, b) => Date.parse(b.visitDate) - Date.parse(a.visitDate) || a.id.localeCompare(b.id))
}
