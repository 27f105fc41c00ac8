import type { BadgeVariant } from '@ui'
import { formatRecordDate, type MedicalRecord, type MedicationLine, type RecordAttachment, type SupplyLine } from '../model'

/** The lines of one visit that the viewer lists under the visit's date. */
export interface VisitGroup<T> {
  visitId: string
  date: string
  lines: T[]
}

function groups<T>(record: MedicalRecord, pick: (visit: NonNullable<MedicalRecord['visits']>[number]) => T[] | null | undefined): VisitGroup<T>[] {
  return [...(record.visits ?? [])]
    .reverse()
    .map((visit) => ({ visitId: visit.id, date: formatRecordDate(visit.visitDate), lines: pick(visit) ?? [] }))
    .filter((group) => group.lines.length > 0)
}

/** Newest visit first; visits without such lines are left out. */
export const medicationGroups = (record: MedicalRecord): VisitGroup<MedicationLine>[] => groups(record, (visit) => visit.medications)
export const supplyGroups = (record: MedicalRecord): VisitGroup<SupplyLine>[] => groups(record, (visit) => visit.supplies)
export const photoGroups = (record: MedicalRecord): VisitGroup<RecordAttachment>[] => groups(record, (visit) => visit.attachments)

/** Where the picture viewer opens: the photo's place among all the record's photos, else the first. */
export function photoPosition(record: MedicalRecord, attachmentId: string): { urls: string[]; index: number } {
  const photos = (record.attachments ?? []).filter((photo) => Boolean(photo.fileUrl))
  const index = photos.findIndex((photo) => photo.id === attachmentId)
  return { urls: photos.map((photo) => photo.fileUrl ?? ''), index: Math.max(0, index) }
}

interface StatusLook {
  label: string
  dot: string
  badge: BadgeVariant
}

const STATUS_LOOKS: Record<string, StatusLook> = {
  PENDING: { label: 'Chờ xác nhận', dot: 'bg-amber-500', badge: 'warning' },
  CONFIRMED: { label: 'Đã xác nhận', dot: 'bg-emerald-500', badge: 'success' },
  COMPLETED: { label: 'Hoàn thành', dot: 'bg-brand-600', badge: 'primary' },
  CANCELLED: { label: 'Đã huỷ', dot: 'bg-rose-500', badge: 'danger' },
  DECLINED: { label: 'Bị từ chối', dot: 'bg-rose-500', badge: 'danger' },
}

/** Dot and badge of an appointment in the record's timeline; other statuses as stored, in grey. */
export function timelineStatus(status: string): StatusLook {
  return Object.hasOwn(STATUS_LOOKS, status) ? (STATUS_LOOKS[status] as StatusLook) : { label: status, dot: 'bg-slate-400', badge: 'secondary' }
}

/** Editing is for members of the clinic that wrote the record. */
export function canEditRecord(memberProviderIds: readonly string[], record: Pick<MedicalRecord, 'providerId'>): boolean {
  return Boolean(record.providerId) && memberProviderIds.includes(record.providerId ?? '')
}
