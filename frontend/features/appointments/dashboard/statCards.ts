import type { ReminderFigures } from './summary'
import type { TodayRow } from './todayTimeline'
import { highRiskRows } from './todayTimeline'

export type StatCardKey = 'today' | 'pending' | 'highRisk' | 'overdue'
export type StatCardTone = 'brand' | 'warning' | 'danger'

export interface StatTrend {
  /** The absolute change with "%" (25%). */
  text: string
  direction: 'up' | 'down'
  caption: string
}

export interface StatCard {
  key: StatCardKey
  label: string
  value: number
  tone: StatCardTone
  trend?: StatTrend
}

/** The trend of overdue reminders; none when the change is absent or 0. */
export function overdueTrend(deltaPercent: number | undefined): StatTrend | undefined {
  if (deltaPercent === undefined || deltaPercent === 0 || !Number.isFinite(deltaPercent)) return undefined
  return {
    text: `${Math.abs(deltaPercent)}%`,
    direction: deltaPercent < 0 ? 'down' : 'up',
    caption: 'so với tuần trước',
  }
}

export interface StatInputs {
  /** `totalElements` of today's load: exact even beyond the rows loaded. */
  todayTotal: number
  /** `totalElements` of the pending count. */
  pendingCount: number
  /** Today's loaded rows; high-risk cases are counted among these. */
  todayRows: readonly TodayRow[]
  /** Reminder figures, or undefined before a summary has been read. */
  reminders: ReminderFigures | undefined
}

/** The four stat cards in their order. */
export function statCards(inputs: StatInputs): StatCard[] {
  const trend = overdueTrend(inputs.reminders?.overdueDeltaPercent)
  return [
    { key: 'today', label: 'Lịch hẹn hôm nay', value: inputs.todayTotal, tone: 'brand' },
    { key: 'pending', label: 'Chờ xác nhận', value: inputs.pendingCount, tone: 'warning' },
    { key: 'highRisk', label: 'Ca rủi ro cao hôm nay', value: highRiskRows(inputs.todayRows).length, tone: 'danger' },
    {
      key: 'overdue',
      label: 'Nhắc quá hạn',
      value: inputs.reminders?.overdue ?? 0,
      tone: 'danger',
      ...(trend ? { trend } : {}),
    },
  ]
}
