import { format, isValid, parseISO } from 'date-fns'
import type { MedicalRecord, MedicationLine, MedicationLineWritten, SupplyLine, SupplyLineWritten } from './schema'

export const MS_PER_DAY = 86_400_000

/** What the viewers show of one visit; each note is absent when empty. */
export interface VisitView {
  id: string
  date: Date | undefined
  subjective?: string
  objective?: string
  assessment?: string
  plan?: string
  careInstructions?: string
}

type Notes = Pick<MedicalRecord, 'subjective' | 'objective' | 'assessment' | 'plan' | 'careInstructions'>
const NOTE_KEYS = ['subjective', 'objective', 'assessment', 'plan', 'careInstructions'] as const

export function readDate(value: string | Date | null | undefined): Date | undefined {
  if (value === null || value === undefined || value === '') return undefined
  const date = typeof value === 'string' ? parseISO(value) : value
  return isValid(date) ? date : undefined
}

function visitView(id: string, visitDate: string | null | undefined, notes: Notes): VisitView {
  const view: VisitView = { id, date: readDate(visitDate) }
  for (const key of NOTE_KEYS) {
    const value = notes[key]
    if (value) view[key] = value
  }
  return view
}

/** One view per visit, most recent first; a record without visits is one view of its own fields. */
export function toVisitViews(record: MedicalRecord): VisitView[] {
  const visits = record.visits ?? []
  if (visits.length === 0) return [visitView(record.id, record.visitDate, record)]
  return [...visits].reverse().map((visit) => visitView(visit.id, visit.visitDate, visit))
}

export function hasSoapContent(views: readonly VisitView[]): boolean {
  return views.some((view) => NOTE_KEYS.some((key) => Boolean(view[key])))
}

/** "DD/MM/YYYY", or "N/A" for an absent or unreadable date. */
export function formatRecordDate(value: string | Date | null | undefined): string {
  const date = readDate(value)
  return date ? format(date, 'dd/MM/yyyy') : 'N/A'
}

/** "DD/MM/YYYY HH:mm", or "N/A". */
export function formatRecordDateTime(value: string | Date | null | undefined): string {
  const date = readDate(value)
  return date ? format(date, 'dd/MM/yyyy HH:mm') : 'N/A'
}

const VND = new Intl.NumberFormat('vi-VN')

/** "150.000đ". */
export function formatMoney(amount: number): string {
  return `${VND.format(amount)}đ`
}

/** The short code shown as "Mã bệnh án": the first eight characters, upper case. */
export function recordCode(id: string): string {
  return id.slice(0, 8).toUpperCase()
}

/** Days of a course from its dates, to the nearest day; none when unreadable or not positive. */
export function medicationDurationDays(line: Pick<MedicationLine, 'startDate' | 'endDate'>): number | undefined {
  const start = readDate(line.startDate)
  const end = readDate(line.endDate)
  if (!start || !end || end.getTime() <= start.getTime()) return undefined
  return Math.round((end.getTime() - start.getTime()) / MS_PER_DAY)
}

/** Price × quantity; an empty or zero quantity counts as 1, a price not above 0 makes 0. */
export function lineAmount(unitPrice: number | null | undefined, quantity: number | null | undefined): number {
  if (unitPrice === null || unitPrice === undefined || !(unitPrice > 0)) return 0
  const count = quantity === null || quantity === undefined || quantity === 0 || Number.isNaN(quantity) ? 1 : quantity
  return unitPrice * count
}

function trimmedOrAbsent(value: string | null | undefined): string | undefined {
  const trimmed = (value ?? '').trim()
  return trimmed === '' ? undefined : trimmed
}

function positiveOrAbsent(value: number | null | undefined): number | undefined {
  return value !== null && value !== undefined && Number.isFinite(value) && value > 0 ? value : undefined
}

/** A medicine being edited, as its texts were typed. */
export interface MedicationInput {
  id?: string
  name: string
  dosage: string
  timesOfDay: readonly string[]
  durationDays: string
  instructions: string
  unitPrice: string
  quantity: string
}

export interface SupplyInput {
  id?: string
  itemName: string
  category: string
  note: string
  unitPrice: string
  quantity: string
}

/** A number typed into a text box ("4.5", "4,5", "50.000" from the currency box is read by the caller). */
export function readNumber(text: string): number | undefined {
  const trimmed = text.trim().replace(',', '.')
  if (trimmed === '') return undefined
  const value = Number(trimmed)
  return Number.isFinite(value) ? value : undefined
}

/** The digits of a currency box ("50.000" → 50000). */
export function readPrice(text: string): number | undefined {
  const digits = text.replace(/\D/g, '')
  return digits === '' ? undefined : Number(digits)
}

function withoutAbsent<T extends object>(value: T): T {
  return Object.fromEntries(Object.entries(value).filter(([, entry]) => entry !== undefined)) as T
}

/** Medicine lines as sent: nameless lines dropped, empty texts and non-positive numbers left out. */
export function writeMedications(lines: readonly MedicationInput[]): MedicationLineWritten[] {
  return lines
    .filter((line) => line.name.trim() !== '')
    .map((line) =>
      withoutAbsent({
        id: line.id,
        name: line.name.trim(),
        dosage: trimmedOrAbsent(line.dosage),
        timesOfDay: line.timesOfDay.filter((time) => time.trim() !== ''),
        durationDays: positiveOrAbsent(readNumber(line.durationDays)),
        instructions: trimmedOrAbsent(line.instructions),
        unitPrice: positiveOrAbsent(readPrice(line.unitPrice)),
        quantity: positiveOrAbsent(readNumber(line.quantity)),
      }),
    )
}

export function writeSupplies(lines: readonly SupplyInput[]): SupplyLineWritten[] {
  return lines
    .filter((line) => line.itemName.trim() !== '')
    .map((line) =>
      withoutAbsent({
        id: line.id,
        itemName: line.itemName.trim(),
        category: line.category || 'OTHER',
        note: trimmedOrAbsent(line.note),
        unitPrice: positiveOrAbsent(readPrice(line.unitPrice)),
        quantity: positiveOrAbsent(readNumber(line.quantity)),
      }),
    )
}

/** A medicine read from the backend, as the editor shows it. */
export function medicationInput(line: MedicationLine): MedicationInput {
  const days = medicationDurationDays(line)
  return {
    ...(line.id ? { id: line.id } : {}),
    name: line.name ?? '',
    dosage: line.dosage ?? '',
    timesOfDay: [...(line.timesOfDay ?? [])],
    durationDays: days === undefined ? '' : String(days),
    instructions: line.instructions ?? '',
    unitPrice: line.unitPrice !== null && line.unitPrice !== undefined ? String(Math.round(line.unitPrice)) : '',
    quantity: line.quantity !== null && line.quantity !== undefined ? String(line.quantity) : '1',
  }
}

export function supplyInput(line: SupplyLine): SupplyInput {
  return {
    ...(line.id ? { id: line.id } : {}),
    itemName: line.itemName ?? '',
    category: line.category || 'OTHER',
    note: line.note ?? '',
    unitPrice: line.unitPrice !== null && line.unitPrice !== undefined ? String(Math.round(line.unitPrice)) : '',
    quantity: line.quantity !== null && line.quantity !== undefined ? String(line.quantity) : '1',
  }
}
