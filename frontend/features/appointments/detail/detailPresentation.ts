import type { SelectOption } from '@ui'
import { genderLabel } from '@features/customers'
import {
  amountDue,
  appointmentActions,
  formatAmount,
  formatDate,
  formatTime,
  priceAdjustment,
  riskLevel,
  serviceTotal,
  type Appointment,
  type AppointmentAction,
  type RiskLevel,
} from '../model'
import type { StaffMember } from '@features/admin'
import type { Pet } from '@features/customers'
import type { InventoryUsage } from '@features/operations'
import type { PetRecordSummary } from '@features/records'

export interface RiskBanner {
  level: RiskLevel
  label: string
  sentence: string
  icon: string
}

const RISK_BANNERS: Record<RiskLevel, RiskBanner> = {
  HIGH: {
    level: 'HIGH',
    label: 'Đỏ (Cao)',
    sentence: 'Triệu chứng có nguy cơ cao diễn tiến xấu nhanh. Khuyến nghị xếp lịch khám ngay lập tức.',
    icon: 'fa-circle-exclamation',
  },
  MEDIUM: {
    level: 'MEDIUM',
    label: 'Vàng (Trung bình)',
    sentence: 'Cần theo dõi sát tình trạng sức khỏe. Khám sàng lọc định kỳ được khuyên dùng.',
    icon: 'fa-triangle-exclamation',
  },
  LOW: {
    level: 'LOW',
    label: 'Xanh (Thấp)',
    sentence: 'Sức khỏe bình thường ổn định hoặc triệu chứng nhẹ chưa phát hiện bất thường.',
    icon: 'fa-circle-check',
  },
}

export function riskBanner(appointment: Pick<Appointment, 'aiRiskLevel'>): RiskBanner {
  return RISK_BANNERS[riskLevel(appointment)]
}

export interface PriceSummary {
  /** "Giá: " followed by this: the service total, or "N/A" when it is 0. */
  price: string
  /** Present when the adjustment is not 0. */
  adjustment?: { kind: 'surcharge' | 'discount'; label: string; amount: string; reason: string | undefined }
  /** "Tổng cộng: " followed by this; shown with the adjustment line. */
  total?: string
}

export function priceSummary(appointment: Pick<Appointment, 'services' | 'service' | 'priceAdjustmentAmount' | 'priceAdjustmentReason'>): PriceSummary {
  const total = serviceTotal(appointment)
  const summary: PriceSummary = { price: total === 0 ? 'N/A' : formatAmount(total) }
  const adjustment = priceAdjustment(appointment)
  if (adjustment !== 0) {
    summary.adjustment = {
      kind: adjustment > 0 ? 'surcharge' : 'discount',
      label: adjustment > 0 ? 'Phụ thu' : 'Giảm giá',
      amount: formatAmount(Math.abs(adjustment)),
      reason: appointment.priceAdjustmentReason || undefined,
    }
    summary.total = formatAmount(amountDue(appointment))
  }
  return summary
}

/** The owner's commitment line: signed (with its time when known) or not signed. */
export function commitmentLine(appointment: Pick<Appointment, 'commitmentAccepted' | 'commitmentAcceptedAt'>): { signed: boolean; text: string } {
  if (!appointment.commitmentAccepted) return { signed: false, text: 'Chưa ký cam kết' }
  const signedAt = appointment.commitmentAcceptedAt
    ? [formatTime(appointment.commitmentAcceptedAt), formatDate(appointment.commitmentAcceptedAt)].filter(Boolean).join(' ')
    : ''
  const base = 'Đã ký cam kết đến/thanh toán/đón thú cưng'
  return { signed: true, text: signedAt ? `${base} · ${signedAt}` : base }
}

/** "Khách này đã lỡ hẹn (no-show) n lần", only when the count is above 0. */
export function noShowWarning(appointment: Pick<Appointment, 'customer'>): string | undefined {
  const count = appointment.customer?.noShowCount ?? 0
  return count > 0 ? `Khách này đã lỡ hẹn (no-show) ${count} lần` : undefined
}

export const UNASSIGNED_LABEL = 'Chưa phân công'
/** The dropdown's value for "no staff member": AppDropdown compares values strictly. */
export const UNASSIGNED = ''

/** A staff member an appointment can be assigned to: one with a user account. */
export type AssignableStaff = StaffMember & { userId: string }

export function assignableStaff(staff: readonly StaffMember[]): AssignableStaff[] {
  return staff.filter((member): member is AssignableStaff => typeof member.userId === 'string' && member.userId !== '')
}

export function staffOptions(staff: readonly AssignableStaff[]): SelectOption<string>[] {
  return [
    { label: UNASSIGNED_LABEL, value: UNASSIGNED },
    ...staff.map((member) => ({ label: member.fullName || member.email || member.userId, value: member.userId })),
  ]
}

/** The staff user id to send when `chosen` is picked, or `undefined` when nothing changes. */
export function staffAssignmentChange(current: string | null | undefined, chosen: string): { staffUserId: string | null } | undefined {
  const next = chosen === UNASSIGNED ? null : chosen
  return next === (current || null) ? undefined : { staffUserId: next }
}

export function usageChipText(usage: InventoryUsage): string {
  const quantity = usage.quantity ?? ''
  return `${usage.itemName ?? ''} × ${quantity}${usage.unit ? ` ${usage.unit}` : ''}`
}

export interface AttachmentTile {
  key: string
  url: string
  isImage: boolean
  /** Position among the image attachments, for the viewer; -1 for documents. */
  imageIndex: number
}

/** Only web addresses are shown or opened: a stored `javascript:` or `data:` address is left out. */
export function isWebAddress(url: string | null | undefined): url is string {
  if (!url) return false
  try {
    const protocol = new URL(url).protocol
    return protocol === 'https:' || protocol === 'http:'
  } catch {
    return false
  }
}

export function attachmentTiles(appointment: Pick<Appointment, 'attachments'>): AttachmentTile[] {
  let images = 0
  return (appointment.attachments ?? []).flatMap((attachment, index) => {
    if (!isWebAddress(attachment.fileUrl)) return []
    const isImage = attachment.fileType === 'image'
    return [{ key: attachment.id || `attachment-${index}`, url: attachment.fileUrl, isImage, imageIndex: isImage ? images++ : -1 }]
  })
}

export interface PetFacts {
  breed: string
  weight: string
  gender: string
  sterilized: string
  allergies: string | undefined
}

export function petFacts(pet: Pet | undefined): PetFacts {
  const weight = pet?.weightKg
  const hasWeight = weight !== null && weight !== undefined && String(weight).trim() !== ''
  return {
    breed: pet?.breed || 'Giống hỗn hợp',
    weight: hasWeight ? `${weight} kg` : 'Chưa rõ',
    gender: genderLabel(pet?.gender),
    sterilized: pet?.sterilized ? 'Đã triệt sản' : 'Chưa',
    allergies: pet?.allergies?.trim() || undefined,
  }
}

export const RECORDS_SHOWN = 4

export interface RecordRow {
  id: string
  title: string
  subtitle: string
  to: string
}

export function recordRows(records: readonly PetRecordSummary[]): RecordRow[] {
  return records.slice(0, RECORDS_SHOWN).map((record) => ({
    id: record.id,
    title: record.title ?? '',
    subtitle: `${formatDate(record.visitDate)} · ${record.vetName || UNASSIGNED_LABEL}`,
    to: `/records/${encodeURIComponent(record.id)}`,
  }))
}

/** Query of "/records/new" for this appointment: customer and pet only when known. */
export function newRecordQuery(appointment: Pick<Appointment, 'id' | 'customer' | 'pet'>): Record<string, string> {
  const query: Record<string, string> = {}
  if (appointment.customer?.id) query.customerId = appointment.customer.id
  if (appointment.pet?.id) query.petId = appointment.pet.id
  query.appointmentId = appointment.id
  return query
}

export type BarVariant = 'primary' | 'secondary' | 'danger'

export interface BarButton {
  action: AppointmentAction
  label: string
  variant: BarVariant
}

const BAR_BUTTONS: Partial<Record<AppointmentAction, Omit<BarButton, 'action'>>> = {
  edit: { label: 'Sửa lịch hẹn', variant: 'secondary' },
  confirm: { label: 'Xác nhận lịch', variant: 'primary' },
  complete: { label: 'Hoàn thành khám', variant: 'primary' },
  completeWithRecord: { label: 'Hoàn thành và thêm bệnh án', variant: 'primary' },
  noShow: { label: 'Khách không đến', variant: 'secondary' },
  decline: { label: 'Từ chối', variant: 'danger' },
  cancel: { label: 'Hủy lịch', variant: 'danger' },
  receipt: { label: 'Xuất biên nhận', variant: 'secondary' },
  message: { label: 'Gửi tin nhắn', variant: 'secondary' },
}

const LEFT_ORDER: readonly AppointmentAction[] = ['edit', 'confirm', 'complete', 'completeWithRecord', 'noShow', 'decline', 'cancel']
const RIGHT_ORDER: readonly AppointmentAction[] = ['receipt', 'message']

/** The bottom bar: the status's actions, left group then right group, each in its fixed order. */
export function actionBar(appointment: Pick<Appointment, 'status' | 'medicalRecordId'>): { left: BarButton[]; right: BarButton[] } {
  const offered = new Set(appointmentActions('detail', appointment))
  const pick = (order: readonly AppointmentAction[]) =>
    order.flatMap((action) => {
      const look = BAR_BUTTONS[action]
      return offered.has(action) && look ? [{ action, ...look }] : []
    })
  return { left: pick(LEFT_ORDER), right: pick(RIGHT_ORDER) }
}
