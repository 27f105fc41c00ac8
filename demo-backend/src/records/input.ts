import { randomUUID } from 'node:crypto'
import { HttpError } from '../http-errors.ts'
import { MS_PER_DAY, type StoredMedication, type StoredSupply } from './model.ts'

type Fields = Record<string, unknown>

const TIME_OF_DAY = /^([01]\d|2[0-3]):[0-5]\d$/

/** A trimmed text; absent, null and blank are all null. */
export function optionalText(fields: Fields, name: string, where: string): string | null {
  const value = fields[name]
  if (value === undefined || value === null) return null
  if (typeof value !== 'string') throw new HttpError(400, `${where}: trường ${name} phải là chuỗi.`)
  const trimmed = value.trim()
  return trimmed === '' ? null : trimmed
}

/** A positive amount; absent, null and 0 mean none. */
function optionalPositive(fields: Fields, name: string, where: string): number | null {
  const value = fields[name]
  if (value === undefined || value === null || value === 0) return null
  if (typeof value !== 'number' || !Number.isFinite(value) || value < 0) {
    throw new HttpError(400, `${where}: ${name} phải là số dương.`)
  }
  return value
}

function lineList(value: unknown, name: string): Fields[] {
  if (value === undefined || value === null) return []
  if (!Array.isArray(value) || value.some((line) => typeof line !== 'object' || line === null || Array.isArray(line))) {
    throw new HttpError(400, `Trường ${name} phải là danh sách các dòng.`)
  }
  return value as Fields[]
}

/**
 * The id a written line keeps: an existing line of the visit when `existingIds`
 * is given (an update), else a new one. Unknown and repeated ids are refused.
 */
function lineId(line: Fields, existingIds: ReadonlySet<string> | undefined, seen: Set<string>, where: string): string {
  const { id } = line
  if (id === undefined || id === null || existingIds === undefined) return randomUUID()
  if (typeof id !== 'string' || !existingIds.has(id)) throw new HttpError(400, `${where}: không có dòng "${String(id)}" trong buổi khám này.`)
  if (seen.has(id)) throw new HttpError(400, `${where}: dòng "${id}" được gửi hai lần.`)
  seen.add(id)
  return id
}

function timesOfDay(value: unknown, where: string): string[] {
  if (value === undefined || value === null) return []
  if (!Array.isArray(value) || value.some((time) => typeof time !== 'string')) {
    throw new HttpError(400, `${where}: timesOfDay phải là danh sách giờ HH:mm.`)
  }
  const times = (value as string[]).map((time) => time.trim()).filter((time) => time !== '')
  for (const time of times) {
    if (!TIME_OF_DAY.test(time)) throw new HttpError(400, `${where}: giờ uống "${time}" không đúng dạng HH:mm.`)
  }
  const repeated = times.find((time, index) => times.indexOf(time) !== index)
  if (repeated !== undefined) throw new HttpError(400, `${where}: giờ uống ${repeated} bị trùng.`)
  return times
}

/**
 * Medicines as written by the editors. The duration becomes the dates the
 * course runs, counted from the visit date.
 */
export function parseMedications(value: unknown, visitDate: string, existingIds?: ReadonlySet<string>): StoredMedication[] {
  const seen = new Set<string>()
  return lineList(value, 'medications').map((line, index) => {
    const where = `Thuốc thứ ${index + 1}`
    const name = optionalText(line, 'name', where)
    if (name === null) throw new HttpError(400, `${where}: vui lòng nhập tên thuốc.`)
    const days = optionalPositive(line, 'durationDays', where)
    const start = Date.parse(visitDate)
    return {
      id: lineId(line, existingIds, seen, where),
      name,
      dosage: optionalText(line, 'dosage', where),
      timesOfDay: timesOfDay(line.timesOfDay, where),
      startDate: days === null ? null : new Date(start).toISOString(),
      endDate: days === null ? null : new Date(start + days * MS_PER_DAY).toISOString(),
      instructions: optionalText(line, 'instructions', where),
      unitPrice: optionalPositive(line, 'unitPrice', where),
      quantity: optionalPositive(line, 'quantity', where),
    }
  })
}

export function parseSupplies(value: unknown, existingIds?: ReadonlySet<string>): StoredSupply[] {
  const seen = new Set<string>()
  return lineList(value, 'supplies').map((line, index) => {
    const where = `Đồ cần mua thứ ${index + 1}`
    const itemName = optionalText(line, 'itemName', where)
    if (itemName === null) throw new HttpError(400, `${where}: vui lòng nhập tên đồ.`)
    return {
      id: lineId(line, existingIds, seen, where),
      itemName,
      category: optionalText(line, 'category', where) ?? 'OTHER',
      note: optionalText(line, 'note', where),
      unitPrice: optionalPositive(line, 'unitPrice', where),
      quantity: optionalPositive(line, 'quantity', where),
    }
  })
}

/** Days between a course's dates, as the editors show them. */
function durationDays(line: StoredMedication): number | null {
  if (line.startDate === null || line.endDate === null) return null
  const days = Math.round((Date.parse(line.endDate) - Date.parse(line.startDate)) / MS_PER_DAY)
  return days > 0 ? days : null
}

function medicationKey(line: StoredMedication): string {
  return JSON.stringify([line.name, line.dosage, line.timesOfDay, durationDays(line), line.instructions, line.unitPrice, line.quantity])
}

function supplyKey(line: StoredSupply): string {
  return JSON.stringify([line.itemName, line.category, line.note, line.unitPrice, line.quantity])
}

/** True when a line that existed before was removed or now reads differently. */
export function existingLinesChanged(
  before: { medications: StoredMedication[]; supplies: StoredSupply[] },
  after: { medications: StoredMedication[]; supplies: StoredSupply[] },
): boolean {
  const changed = <T extends { id: string }>(old: T[], now: T[], key: (line: T) => string) =>
    old.some((line) => {
      const current = now.find((candidate) => candidate.id === line.id)
      return current === undefined || key(current) !== key(line)
    })
  return changed(before.medications, after.medications, medicationKey) || changed(before.supplies, after.supplies, supplyKey)
}
