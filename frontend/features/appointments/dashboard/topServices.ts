import { serviceLines } from '../model/appointment'
import type { Appointment } from '../model/schema'
import { DASHBOARD_LIMITS, lastDaysRange, type AppointmentRangeQuery } from './queries'

export interface TopService {
  name: string
  /** Category of the first line seen with this name. */
  category: string | undefined
  count: number
  /** Share of all counted lines, to the nearest whole percent. */
  percent: number
}

export const TOP_SERVICES_SHOWN = 5

/**
 * The most booked services: every named service line of every appointment (whatever its status)
 * counts once for its name. Highest count first; equal counts keep the order names were first met.
 */
export function topServices(appointments: readonly Appointment[], limit = TOP_SERVICES_SHOWN): TopService[] {
  const byName = new Map<string, { category: string | undefined; count: number }>()
  let sum = 0
  for (const appointment of appointments) {
    for (const line of serviceLines(appointment)) {
      if (!line.name) continue
      const entry = byName.get(line.name)
      if (entry) entry.count += 1
      else byName.set(line.name, { category: line.category ?? undefined, count: 1 })
      sum += 1
    }
  }
  return [...byName.entries()]
    .map(([name, { category, count }]) => ({
      name,
      category,
      count,
      percent: sum === 0 ? 0 : Math.round((count / sum) * 100),
    }))
    .sort((a, b) => b.count - a.count)
    .slice(0, limit)
}

export type TopServicesPeriod = 1 | 7 | 30

/** The period pills, "7 ngày" chosen at first. */
export const TOP_SERVICES_PERIODS: readonly { days: TopServicesPeriod; label: string }[] = [
  { days: 1, label: 'Hôm nay' },
  { days: 7, label: '7 ngày' },
  { days: 30, label: '30 ngày' },
]
export const DEFAULT_TOP_SERVICES_PERIOD: TopServicesPeriod = 7

/**
 * The request for a period's appointments. Seven days are not requested again: they come from the
 * chart's load, which has the same range and bound.
 */
export function topServicesQuery(days: TopServicesPeriod, now: Date): AppointmentRangeQuery {
  const size =
    days === 1
      ? DASHBOARD_LIMITS.topServicesOneDay
      : days === 30
        ? DASHBOARD_LIMITS.topServicesThirtyDays
        : DASHBOARD_LIMITS.sevenDays
  return { ...lastDaysRange(days, now), size }
}

const CATEGORY_ICONS: Readonly<Record<string, string>> = {
  VACCINE: 'fa-syringe',
  GROOMING: 'fa-shower',
  BOARDING: 'fa-house',
  LAB_TEST: 'fa-vial',
  TEST: 'fa-vial',
  HOME_VISIT: 'fa-house-medical',
  DEWORM: 'fa-bug',
  PRESCRIPTION: 'fa-pills',
  CHECKUP: 'fa-stethoscope',
}

/** Font Awesome (solid) icon of a service category; a medical case for any other. */
export function serviceCategoryIcon(category: string | null | undefined): string {
  return (category && Object.hasOwn(CATEGORY_ICONS, category) ? CATEGORY_ICONS[category] : undefined) ?? 'fa-briefcase-medical'
}

export const EMPTY_TOP_SERVICES_TEXT = 'Chưa có dữ liệu dịch vụ trong khoảng thời gian này'
