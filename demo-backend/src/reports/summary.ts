import type { SeedData } from '../seed/index.ts'
import { byMonth, completedVisits, type CompletedVisit, type MonthAmount } from './completedVisits.ts'
import { reportMonths } from './window.ts'

/** A customer whose last completed visit is longer ago than this counts as at risk of not coming back. */
export const AT_RISK_THRESHOLD_DAYS = 60

const DAY = 24 * 3600_000

export interface AtRiskCustomer {
  customerId: string
  fullName: string | null
  lastVisitAt: string
  daysSinceLastVisit: number
}

export interface ReportSummary {
  totalRevenue: number
  totalCost: number
  totalGrossProfit: number
  grossMarginPercent: number
  repeatVisitRatePercent: number
  customersWithRepeatVisit: number
  customersWithCompletedVisit: number
  atRiskThresholdDays: number
  atRiskCustomers: AtRiskCustomer[]
  revenueByMonth: MonthAmount[]
  costByMonth: MonthAmount[]
}

const oneDecimal = (value: number) => Math.round(value * 10) / 10


function atRiskCustomers(data: SeedData, visits: readonly CompletedVisit[], now: number): AtRiskCustomer[] {
  const lastVisit = new Map<string, number>()
  for (const visit of visits) {
    const customerId = visit.appointment.customerId
    lastVisit.set(customerId, Math.max(lastVisit.get(customerId) ?? 0, visit.completedAt))
  }
  return [...lastVisit]
    .map(([customerId, last]) => ({
      customerId,
      fullName: data.customers.find((customer) => customer.id === customerId)?.fullName ?? null,
      lastVisitAt: new Date(last).toISOString(),
      daysSinceLastVisit: Math.floor((now - last) / DAY),
    }))
    .filter((customer) => customer.daysSinceLastVisit > AT_RISK_THRESHOLD_DAYS)
    .sort((a, b) => b.daysSinceLastVisit - a.daysSinceLastVisit)
}

/**
 * Revenue, cost of stock used and gross profit of the completed appointments
 * of the last six calendar months; the customers who came back within that
 * window; and the customers whose last completed visit, at any time, is more
 * than the threshold ago.
 */
export function reportSummary(data: SeedData, providerId: string, now: number): ReportSummary {
  const months = reportMonths(now)
  const visits = completedVisits(data, providerId, months, now)
  const inWindow = visits.filter((visit) => visit.month !== undefined)
  const totalRevenue = inWindow.reduce((sum, visit) => sum + visit.revenue, 0)
  const totalCost = inWindow.reduce((sum, visit) => sum + visit.cost, 0)
  const totalGrossProfit = totalRevenue - totalCost
  const visitsPerCustomer = new Map<string, number>()
  for (const visit of inWindow) {
    visitsPerCustomer.set(visit.appointment.customerId, (visitsPerCustomer.get(visit.appointment.customerId) ?? 0) + 1)
  }
  const withVisit = visitsPerCustomer.size
  const withRepeat = [...visitsPerCustomer.values()].filter((count) => count >= 2).length
  return {
    totalRevenue,
    totalCost,
    totalGrossProfit,
    grossMarginPercent: totalRevenue === 0 ? 0 : oneDecimal((totalGrossProfit / totalRevenue) * 100),
    repeatVisitRatePercent: withVisit === 0 ? 0 : oneDecimal((withRepeat / withVisit) * 100),
    customersWithRepeatVisit: withRepeat,
    customersWithCompletedVisit: withVisit,
    atRiskThresholdDays: AT_RISK_THRESHOLD_DAYS,
    atRiskCustomers: atRiskCustomers(data, visits, now),
    revenueByMonth: byMonth(months, inWindow, (visit) => visit.revenue),
    costByMonth: byMonth(months, inWindow, (visit) => visit.cost),
  }
}
