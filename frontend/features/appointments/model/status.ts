import type { BadgeVariant, SelectOption } from '@ui'

export const APPOINTMENT_STATUSES = ['PENDING', 'CONFIRMED', 'COMPLETED', 'CANCELLED', 'DECLINED', 'NO_SHOW'] as const
export type AppointmentStatus = (typeof APPOINTMENT_STATUSES)[number]

export type StatusBadgeVariant = Extract<BadgeVariant, 'primary' | 'secondary' | 'success' | 'warning' | 'danger'>

export interface StatusPresentation {
  /** Label on the board, the detail view, the calendar and the pet's service history. */
  label: string
  /** Label on the dashboard. */
  dashboardLabel: string
  /** Option text in the edit popup. */
  editOption: string
  badge: StatusBadgeVariant
  /** Calendar colour as "#RRGGBB". */
  colour: string
}

const SLATE = '#64748B'

const STATUS_TABLE: Record<AppointmentStatus, StatusPresentation> = {
  PENDING: { label: 'Chờ xác nhận', dashboardLabel: 'Chờ xác nhận', editOption: 'Chờ xác nhận', badge: 'warning', colour: '#F59E0B' },
  CONFIRMED: { label: 'Đã xác nhận', dashboardLabel: 'Đã xác nhận', editOption: 'Đã xác nhận', badge: 'success', colour: '#0F9F8F' },
  COMPLETED: { label: 'Hoàn thành', dashboardLabel: 'Hoàn thành', editOption: 'Hoàn thành', badge: 'primary', colour: '#16A34A' },
  CANCELLED: { label: 'Đã huỷ', dashboardLabel: 'Đã huỷ', editOption: 'Đã huỷ', badge: 'danger', colour: '#EF4444' },
  DECLINED: { label: 'Bị từ chối', dashboardLabel: 'Từ chối', editOption: 'Bị từ chối', badge: 'danger', colour: '#EF4444' },
  NO_SHOW: { label: 'Không đến', dashboardLabel: 'Không đến', editOption: 'Không đến khám', badge: 'secondary', colour: SLATE },
}

export function isKnownStatus(status: string | null | undefined): status is AppointmentStatus {
  return typeof status === 'string' && Object.hasOwn(STATUS_TABLE, status)
}

/** How a status is shown; a value outside the table shows as itself, secondary and slate. */
export function statusPresentation(status: string): StatusPresentation {
  if (isKnownStatus(status)) return STATUS_TABLE[status]
  return { label: status, dashboardLabel: status, editOption: status, badge: 'secondary', colour: SLATE }
}

export const statusLabel = (status: string): string => statusPresentation(status).label
export const statusDashboardLabel = (status: string): string => statusPresentation(status).dashboardLabel
export const statusBadgeVariant = (status: string): StatusBadgeVariant => statusPresentation(status).badge
export const statusColour = (status: string): string => statusPresentation(status).colour

/** A calendar event's fill: the status colour with the alpha byte "22" (about 13 % opacity). */
export function statusFillColour(status: string): string {
  return `${statusColour(status)}22`
}

const EDIT_ORDER: readonly AppointmentStatus[] = ['PENDING', 'CONFIRMED', 'COMPLETED', 'DECLINED', 'CANCELLED', 'NO_SHOW']

/** The status choices of the edit popup, in its order. */
export const EDIT_STATUS_OPTIONS: readonly SelectOption<AppointmentStatus>[] = EDIT_ORDER.map((value) => ({
  value,
  label: STATUS_TABLE[value].editOption,
}))
