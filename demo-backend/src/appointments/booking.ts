import { randomUUID } from 'node:crypto'
import { HttpError } from '../http-errors.ts'
import { bodyRecord, optionalBodyInstant, optionalString } from '../http/body.ts'
import type { SeedData, StaffRole } from '../seed/index.ts'
import { effectiveTime, isAppointmentStatus, serviceLines, type ServiceLine, type StoredAppointment } from './model.ts'
import { outsideHoursReason } from '../provider/schedule.ts'

/** How long an appointment holds its slot when its services name no duration. */
const DEFAULT_SLOT_MINUTES = 30
const ACTIVE_STATUSES: readonly string[] = ['PENDING', 'CONFIRMED']

/** A start must not be past and must lie inside the clinic's working hours. */
export function checkStartTime(data: SeedData, providerId: string, startIso: string, now: number): void {
  const start = new Date(startIso)
  if (start.getTime() < now) throw new HttpError(400, 'Thời gian hẹn đã qua, vui lòng chọn thời gian khác.')
  const week = data.providers.find((provider) => provider.id === providerId)?.workingHoursSchedule ?? []
  const reason = outsideHoursReason(start, week)
  if (reason !== undefined) throw new HttpError(400, `${reason}.`)
}

function slotMinutes(data: SeedData, appointment: Pick<StoredAppointment, 'services' | 'service' | 'providerId'>): number {
  const total = serviceLines(appointment).reduce((sum, line) => {
    const config = data.serviceConfigs.find((candidate) => candidate.providerServiceId === line.id && candidate.providerId === appointment.providerId)
    return sum + (config?.durationMinutes ?? 0)
  }, 0)
  return total > 0 ? total : DEFAULT_SLOT_MINUTES
}

function slotOf(data: SeedData, appointment: StoredAppointment): { start: number; end: number } {
  const start = Date.parse(effectiveTime(appointment))
  return { start, end: start + slotMinutes(data, appointment) * 60_000 }
}

const hhmm = (iso: string): string => {
  const date = new Date(iso)
  return `${String(date.getHours()).padStart(2, '0')}:${String(date.getMinutes()).padStart(2, '0')}`
}

/**
 * Refuses (409) a slot that overlaps another active appointment of the same pet, or of the same
 * assigned staff member: neither can be in two appointments at once.
 */
export function checkSlotFree(data: SeedData, candidate: StoredAppointment): void {
  const slot = slotOf(data, candidate)
  for (const other of data.appointments) {
    if (other.id === candidate.id || other.providerId !== candidate.providerId || !ACTIVE_STATUSES.includes(other.status)) continue
    const taken = slotOf(data, other)
    if (taken.start >= slot.end || slot.start >= taken.end) continue
    if (other.petId === candidate.petId) {
      throw new HttpError(409, `Thú cưng này đã có lịch hẹn lúc ${hhmm(effectiveTime(other))} trùng khung giờ, vui lòng chọn giờ khác.`)
    }
    if (candidate.assignedStaffId !== null && other.assignedStaffId === candidate.assignedStaffId) {
      const staff = data.users.find((user) => user.id === candidate.assignedStaffId)?.fullName ?? 'Nhân viên được phân công'
      throw new HttpError(409, `${staff} đã có lịch hẹn lúc ${hhmm(effectiveTime(other))} trùng khung giờ, vui lòng chọn giờ khác.`)
    }
  }
}

function serviceIdsOf(body: Record<string, unknown>, required: boolean): string[] | undefined {
  const value = body.serviceIds
  if (value === undefined || value === null) {
    if (required) throw new HttpError(400, 'Vui lòng chọn ít nhất một dịch vụ (serviceIds).')
    return undefined
  }
  if (!Array.isArray(value) || value.some((id) => typeof id !== 'string')) {
    throw new HttpError(400, 'Trường serviceIds phải là danh sách mã dịch vụ.')
  }
  if (value.length === 0) throw new HttpError(400, 'Vui lòng chọn ít nhất một dịch vụ (serviceIds).')
  return value as string[]
}

/** Service lines priced as the clinic offers them now; every id must be an active service of the clinic. */
function linesFor(data: SeedData, providerId: string, serviceIds: readonly string[]): ServiceLine[] {
  return serviceIds.map((id) => {
    const config = data.serviceConfigs.find((candidate) => candidate.providerServiceId === id && candidate.providerId === providerId)
    const service = data.catalogue.find((candidate) => candidate.serviceId === config?.serviceId)
    if (config === undefined || service === undefined) throw new HttpError(400, `Dịch vụ "${id}" không thuộc phòng khám này.`)
    if (!config.isActive) throw new HttpError(409, `Dịch vụ "${service.name}" đang tắt, không thể đặt.`)
    return { id, name: service.name, price: config.price ?? 0, category: service.category }
  })
}

/** A booking made by staff: confirmed at once when the body names a confirmed time, else waiting for confirmation. */
export function bookAppointment(data: SeedData, providerId: string, rawBody: unknown, now: number): StoredAppointment {
  const body = bodyRecord(rawBody)
  const customerId = optionalString(body, 'customerId')
  const petId = optionalString(body, 'petId')
  const customer = data.customers.find((candidate) => candidate.id === customerId && candidate.providerId === providerId)
  if (customer === undefined) throw new HttpError(400, 'Không tìm thấy khách hàng của phòng khám (customerId).')
  if (!customer.pets.some((pet) => pet.id === petId)) throw new HttpError(400, 'Thú cưng không thuộc khách hàng này (petId).')
  const requestedAt = optionalBodyInstant(body, 'requestedAt')
  if (requestedAt === undefined) throw new HttpError(400, 'Thiếu thời gian hẹn (requestedAt).')
  const confirmedAt = optionalBodyInstant(body, 'confirmedAt') ?? null
  checkStartTime(data, providerId, confirmedAt ?? requestedAt, now)
  const services = linesFor(data, providerId, serviceIdsOf(body, true) ?? [])
  const appointment: StoredAppointment = {
    id: randomUUID(),
    providerId,
    status: confirmedAt === null ? 'PENDING' : 'CONFIRMED',
    requestedAt,
    confirmedAt,
    customerId: customer.id,
    petId: petId as string,
    services,
    service: null,
    customerNote: null,
    providerNote: optionalString(body, 'providerNote') ?? null,
    attachments: [],
    assignedStaffId: null,
    aiRiskLevel: 'GREEN',
    aiSummary: null,
    commitmentAccepted: false,
    commitmentAcceptedAt: null,
    priceAdjustmentAmount: 0,
    priceAdjustmentReason: null,
    recordRequested: false,
    medicalRecordId: null,
    statusReason: null,
    completedAt: null,
  }
  checkSlotFree(data, appointment)
  data.appointments.push(appointment)
  return appointment
}

function sameSet(a: readonly string[], b: readonly string[]): boolean {
  return a.length === b.length && a.every((id) => b.includes(id))
}

/**
 * Changes made in the edit popup. Any status may be set here. A completed
 * (paid) appointment keeps its services, status and price unless the clinic
 * owner changes them and gives a reason; a new price adjustment always needs one.
 */
export function editAppointment(
  data: SeedData,
  appointment: StoredAppointment,
  role: StaffRole,
  rawBody: unknown,
  now: number,
): void {
  const body = bodyRecord(rawBody)
  const statusText = optionalString(body, 'status')
  if (statusText !== undefined && !isAppointmentStatus(statusText)) {
    throw new HttpError(400, `Trạng thái lịch hẹn không hợp lệ: "${statusText}".`)
  }
  const serviceIds = serviceIdsOf(body, false)
  const currentIds = (appointment.services.length > 0 ? appointment.services : appointment.service ? [appointment.service] : []).map(
    (line) => line.id,
  )
  const servicesChange = serviceIds !== undefined && !sameSet(serviceIds, currentIds)
  const adjustment = body.priceAdjustmentAmount
  if (adjustment !== undefined && adjustment !== null && (typeof adjustment !== 'number' || !Number.isInteger(adjustment))) {
    throw new HttpError(400, 'Trường priceAdjustmentAmount phải là số nguyên (VND).')
  }
  const adjustmentChange = typeof adjustment === 'number' && adjustment !== appointment.priceAdjustmentAmount
  const statusChange = statusText !== undefined && statusText !== appointment.status
  const reason = optionalString(body, 'reason')?.trim() ?? ''
  const requestedAt = optionalBodyInstant(body, 'requestedAt')
  const confirmedAt = optionalBodyInstant(body, 'confirmedAt')
  const providerNote = optionalString(body, 'providerNote')

  const completedChange = appointment.status === 'COMPLETED' && (servicesChange || statusChange || adjustmentChange)
  if (completedChange && role !== 'OWNER') {
    throw new HttpError(
      403,
      'Lịch hẹn đã hoàn tất (đã thu tiền) — chỉ chủ phòng khám (OWNER) mới được sửa dịch vụ/trạng thái/điều chỉnh giá.',
    )
  }
  if ((completedChange || (adjustmentChange && adjustment !== 0)) && reason === '') {
    throw new HttpError(400, 'Vui lòng nhập lý do thay đổi.')
  }

  const lines = servicesChange ? linesFor(data, appointment.providerId, serviceIds ?? []) : undefined
  const moved = { ...appointment, requestedAt: requestedAt ?? appointment.requestedAt, confirmedAt: confirmedAt ?? appointment.confirmedAt }
  // Times are checked when the appointment moves: a past appointment can still be re-priced or re-noted.
  const newStart = effectiveTime(moved)
  const nextStatusValue = statusChange && statusText !== undefined ? statusText : appointment.status
  if (newStart !== effectiveTime(appointment)) {
    checkStartTime(data, appointment.providerId, newStart, now)
    if (ACTIVE_STATUSES.includes(nextStatusValue)) {
      checkSlotFree(data, { ...moved, services: lines ?? appointment.services, service: lines ? null : appointment.service })
    }
  }
  if (lines !== undefined) {
    appointment.services = lines
    appointment.service = null
  }
  if (requestedAt !== undefined) appointment.requestedAt = requestedAt
  if (confirmedAt !== undefined) appointment.confirmedAt = confirmedAt
  if ('providerNote' in body) appointment.providerNote = providerNote ?? null
  if (adjustmentChange) {
    appointment.priceAdjustmentAmount = adjustment as number
    appointment.priceAdjustmentReason = adjustment === 0 ? null : reason
  }
  if (statusChange && statusText !== undefined) {
    appointment.status = statusText
    if (statusText === 'CONFIRMED' && appointment.confirmedAt === null) appointment.confirmedAt = effectiveTime(appointment)
    if (statusText === 'COMPLETED') appointment.completedAt = new Date(now).toISOString()
    if (reason !== '') appointment.statusReason = reason
  }
}
