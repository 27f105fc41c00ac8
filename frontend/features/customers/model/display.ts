import { format, isValid, parseISO } from 'date-fns'
import type { BadgeVariant } from '@ui'
import type { Customer, HistoryVisit, MedicalHistoryItem } from './schema'

export interface BadgeLook {
  label: string
  variant: Extract<BadgeVariant, 'primary' | 'secondary' | 'success' | 'warning' | 'danger'>
}

/** "UNCLAIMED": registered by the clinic, no app account yet; anything else has one. */
export function isUnclaimed(customer: Pick<Customer, 'status'>): boolean {
  return customer.status === 'UNCLAIMED'
}

export function customerStatusBadge(status: string | null | undefined): BadgeLook {
  return status === 'UNCLAIMED' ? { label: 'Chưa kích hoạt', variant: 'warning' } : { label: 'Đã kích hoạt', variant: 'success' }
}

export function healthBadge(healthStatus: string | null | undefined): BadgeLook {
  if (healthStatus === 'MONITORING') return { label: 'Đang theo dõi', variant: 'warning' }
  if (healthStatus === 'AT_RISK') return { label: 'Cần chú ý', variant: 'danger' }
  return { label: 'Ổn định', variant: 'success' }
}

const SERVICE_STATUS: Readonly<Record<string, BadgeLook>> = {
  PENDING: { label: 'Chờ xác nhận', variant: 'warning' },
  CONFIRMED: { label: 'Đã xác nhận', variant: 'success' },
  COMPLETED: { label: 'Hoàn thành', variant: 'primary' },
  CANCELLED: { label: 'Đã huỷ', variant: 'danger' },
  DECLINED: { label: 'Bị từ chối', variant: 'danger' },
  NO_SHOW: { label: 'Không đến', variant: 'secondary' },
}

/** An appointment status as the pet's service history shows it; an unknown value as itself. */
export function appointmentStatusBadge(status: string | null | undefined): BadgeLook {
  const value = status ?? ''
  return Object.hasOwn(SERVICE_STATUS, value) ? (SERVICE_STATUS[value] as BadgeLook) : { label: value, variant: 'secondary' }
}

/** Completed appointments over all the customer's pets. */
export function completedVisitCount(customer: Pick<Customer, 'pets'>): number {
  return (customer.pets ?? []).reduce(
    (sum, pet) => sum + (pet.history ?? []).filter((entry) => entry.status === 'COMPLETED').length,
    0,
  )
}

function readDate(value: string | null | undefined): Date | undefined {
  if (!value) return undefined
  const date = parseISO(value)
  return isValid(date) ? date : undefined
}

const DAY_MS = 86_400_000

/** "hôm nay" within a day of `now`, else the whole days before it and " ngày trước". */
export function lastSeenText(lastSeenAt: string | null | undefined, now: Date): string | undefined {
  const seen = readDate(lastSeenAt)
  if (!seen) return undefined
  const days = Math.max(0, Math.floor((now.getTime() - seen.getTime()) / DAY_MS))
  return days < 1 ? 'hôm nay' : `${days} ngày trước`
}

/** DD/MM/YYYY; undefined when absent or unreadable. */
export function formatDay(value: string | null | undefined): string | undefined {
  const date = readDate(value)
  return date ? format(date, 'dd/MM/yyyy') : undefined
}

/** year × 100 + month as "MM/YYYY". */
export function monthlyReportText(value: number | null | undefined): string | undefined {
  if (typeof value !== 'number' || !Number.isInteger(value) || value <= 0) return undefined
  const year = Math.floor(value / 100)
  const month = value % 100
  if (month < 1 || month > 12) return undefined
  return `${String(month).padStart(2, '0')}/${year}`
}

/** Years and months by calendar month (days ignored): "1 tuổi 3 tháng", "2 tuổi", "5 tháng"; "Chưa rõ" without a date. */
export function ageText(dob: string | null | undefined, now: Date): string {
  const born = readDate(dob)
  if (!born) return 'Chưa rõ'
  let years = now.getFullYear() - born.getFullYear()
  let months = now.getMonth() - born.getMonth()
  if (months < 0) {
    years -= 1
    months += 12
  }
  if (years > 0) return months > 0 ? `${years} tuổi ${months} tháng` : `${years} tuổi`
  return `${months} tháng`
}

/** The "vi-VN" numeric date (5/3/2026); "N/A" when empty, the text itself when it is no date. */
export function localeDate(value: string | null | undefined): string {
  if (!value) return 'N/A'
  const date = readDate(value)
  return date ? date.toLocaleDateString('vi-VN') : value
}

/** One visit as the record popup shows it. */
export interface VisitView {
  id: string
  date: string | null | undefined
  subjective?: string
  objective?: string
  assessment?: string
  plan?: string
  careInstructions?: string
}

export const SOAP_SECTIONS = [
  { key: 'subjective', caption: 'Subjective (S)' },
  { key: 'objective', caption: 'Objective (O)' },
  { key: 'assessment', caption: 'Assessment (A)' },
  { key: 'plan', caption: 'Plan (P)' },
  { key: 'careInstructions', caption: 'Hướng dẫn chăm sóc' },
] as const

function viewOf(id: string, date: string | null | undefined, source: HistoryVisit | MedicalHistoryItem): VisitView {
  const view: VisitView = { id, date }
  for (const { key } of SOAP_SECTIONS) {
    const text = source[key]
    if (typeof text === 'string' && text.trim() !== '') view[key] = text
  }
  return view
}

/** The record's visits, most recent first; a record without visits is its own only visit. */
export function toVisitViews(record: MedicalHistoryItem): VisitView[] {
  const visits = record.visits ?? []
  if (visits.length === 0) return [viewOf(record.id, record.visitDate, record)]
  return visits
    .map((visit, index) => viewOf(visit.id ?? `${record.id}-${index}`, visit.visitDate, visit))
    .reverse()
}
