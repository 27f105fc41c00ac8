import { addDays, differenceInCalendarDays, isValid, startOfDay } from 'date-fns'
import { requestedTime } from '../model/appointment'
import { formatDayMonth } from '../model/display'
import type { Appointment } from '../model/schema'
import { statusBadgeVariant, type StatusBadgeVariant } from '../model/status'

/** The five groups, in the order their segments stack from the top. */
export const CHART_GROUPS = ['primary', 'warning', 'success', 'danger', 'secondary'] as const satisfies readonly StatusBadgeVariant[]
export type ChartGroup = (typeof CHART_GROUPS)[number]

export const CHART_LEGEND: readonly { group: ChartGroup; label: string; colour: string }[] = [
  { group: 'primary', label: 'Hoàn thành', colour: '#0F9F8F' },
  { group: 'warning', label: 'Chờ xác nhận', colour: '#F59E0B' },
  { group: 'success', label: 'Đã xác nhận', colour: '#16A34A' },
  { group: 'danger', label: 'Huỷ / Từ chối', colour: '#EF4444' },
  { group: 'secondary', label: 'Không đến', colour: '#64748B' },
]

/** Height of the bar box in pixels. */
export const CHART_BAR_HEIGHT = 96
const MIN_SEGMENT_HEIGHT = 3
const DAYS = 7
const SHORT_WEEKDAYS = ['CN', 'T2', 'T3', 'T4', 'T5', 'T6', 'T7'] as const

export interface ChartSegment {
  group: ChartGroup
  count: number
  /** Pixels: 0 for no appointment, else at least 3. */
  height: number
}

export interface ChartDay {
  date: Date
  /** "CN", "T2" … "T7". */
  weekday: string
  /** "DD/MM". */
  dayMonth: string
  isToday: boolean
  total: number
  counts: Record<ChartGroup, number>
  /** In stacking order, top first. */
  segments: ChartSegment[]
}

export interface WeekChart {
  /** Six days ago first, today last. */
  days: ChartDay[]
  /** The largest daily total, at least 1. */
  max: number
  /** Every day is empty: the card shows its empty text instead. */
  isEmpty: boolean
}

/** A segment's height: 0 for a count of 0, else the larger of 3 and count / max × 96, rounded. */
export function segmentHeight(count: number, max: number): number {
  if (count <= 0) return 0
  return Math.max(MIN_SEGMENT_HEIGHT, Math.round((count / Math.max(max, 1)) * CHART_BAR_HEIGHT))
}

const emptyCounts = (): Record<ChartGroup, number> => ({ primary: 0, warning: 0, success: 0, danger: 0, secondary: 0 })

/**
 * Appointments of the last seven days per day and status group, bucketed by the local day of
 * `requestedAt` (not the effective time); requests outside the seven days are left out.
 */
export function weekChart(appointments: readonly Appointment[], now: Date): WeekChart {
  const today = startOfDay(now)
  const first = addDays(today, -(DAYS - 1))
  const buckets = Array.from({ length: DAYS }, () => ({ total: 0, counts: emptyCounts() }))

  for (const appointment of appointments) {
    const requested = requestedTime(appointment)
    if (!isValid(requested)) continue
    const index = differenceInCalendarDays(requested, first)
    const bucket = buckets[index]
    if (!bucket) continue
    const group = statusBadgeVariant(appointment.status)
    bucket.total += 1
    bucket.counts[group] += 1
  }

  const max = Math.max(1, ...buckets.map((bucket) => bucket.total))
  const days = buckets.map((bucket, index): ChartDay => {
    const date = addDays(first, index)
    return {
      date,
      weekday: SHORT_WEEKDAYS[date.getDay()] as string,
      dayMonth: formatDayMonth(date),
      isToday: index === DAYS - 1,
      total: bucket.total,
      counts: bucket.counts,
      segments: CHART_GROUPS.map((group) => ({
        group,
        count: bucket.counts[group],
        height: segmentHeight(bucket.counts[group], max),
      })),
    }
  })
  return { days, max, isEmpty: days.every((day) => day.total === 0) }
}

export const EMPTY_CHART_TEXT = 'Chưa có dữ liệu lịch hẹn trong 7 ngày qua'
