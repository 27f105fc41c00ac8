import { speciesLabel } from '@features/customers'
import type { StatusBadgeVariant } from '../model/status'
import { effectiveTime, serviceNames, sortByEffectiveTime } from '../model/appointment'
import { formatTime } from '../model/display'
import type { Appointment } from '../model/schema'
import { statusBadgeVariant, statusDashboardLabel } from '../model/status'

/** One appointment of today's timeline. */
export interface TodayRow {
  id: string
  /** Effective time as HH:mm, or "--:--". */
  time: string
  petName: string
  species: string
  /** The species label, "Khác" when empty. */
  speciesLabel: string
  petAvatarUrl: string | undefined
  ownerName: string
  /** Service names joined by ", ", or "—". */
  serviceText: string
  status: string
  statusLabel: string
  badge: StatusBadgeVariant
  aiRiskLevel: string | undefined
  isHighRisk: boolean
  /** Where the row links to. */
  to: string
}

export function todayRow(appointment: Appointment): TodayRow {
  const names = serviceNames(appointment)
  const species = appointment.pet?.species ?? ''
  return {
    id: appointment.id,
    time: formatTime(effectiveTime(appointment)) || '--:--',
    petName: appointment.pet?.name || '—',
    species,
    speciesLabel: speciesLabel(species, { whenEmpty: 'Khác' }),
    petAvatarUrl: appointment.pet?.avatarUrl || undefined,
    ownerName: appointment.customer?.fullName || '—',
    serviceText: names.length > 0 ? names.join(', ') : '—',
    status: appointment.status,
    statusLabel: statusDashboardLabel(appointment.status),
    badge: statusBadgeVariant(appointment.status),
    aiRiskLevel: appointment.aiRiskLevel ?? undefined,
    isHighRisk: appointment.aiRiskLevel === 'RED',
    to: `/appointments/${encodeURIComponent(appointment.id)}`,
  }
}

/** Today's rows in time order, earliest first. */
export function todayRows(appointments: readonly Appointment[]): TodayRow[] {
  return sortByEffectiveTime(appointments).map(todayRow)
}

/** Today's rows the backend rated "RED", in time order. */
export function highRiskRows(rows: readonly TodayRow[]): TodayRow[] {
  return rows.filter((row) => row.isHighRisk)
}

export const EMPTY_TIMELINE_TEXT = 'Không có lịch hẹn nào hôm nay'
