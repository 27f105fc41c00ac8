import { amountDue, effectiveTime, linePrice, serviceLines, type StoredAppointment } from '../appointments/model.ts'
import type { SeedData } from '../seed/index.ts'
import { monthInWindow, type ReportMonth } from './window.ts'

/** A completed appointment as the reports count it. */
export interface CompletedVisit {
  appointment: StoredAppointment
  completedAt: number
  /** Month key, when the visit lies in the window. */
  month: string | undefined
  revenue: number
  /** What the medicines and supplies used cost, at the cost price of the batches they came from. */
  cost: number
  /** What the assigned staff member earned: each service line's price times the service's commission rate. */
  commission: number
}

/** What the stock used for each appointment cost, at the cost price of the batches it came from. */
function costsByAppointment(data: SeedData): Map<string, number> {
  const costPrice = new Map(data.batches.map((batch) => [batch.id, batch.costPricePerUnit]))
  const costs = new Map<string, number>()
  for (const usage of data.usages) {
    const cost = usage.takenFrom.reduce((sum, taken) => sum + taken.quantity * (costPrice.get(taken.batchId) ?? 0), 0)
    costs.set(usage.appointmentId, (costs.get(usage.appointmentId) ?? 0) + cost)
  }
  return costs
}

function commissionOf(rates: ReadonlyMap<string, number>, appointment: StoredAppointment): number {
  return serviceLines(appointment).reduce((sum, line) => sum + Math.round(linePrice(line) * (rates.get(line.id) ?? 0)), 0)
}

/** Every completed appointment of the clinic, whenever it took place (the window is marked, not applied). */
export function completedVisits(data: SeedData, providerId: string, months: readonly ReportMonth[], now: number): CompletedVisit[] {
  const costs = costsByAppointment(data)
  // Commission follows the clinic's current rate of each booked service.
  const rates = new Map(
    data.serviceConfigs.filter((config) => config.providerId === providerId).map((config) => [config.providerServiceId, config.commissionRate]),
  )
  return data.appointments
    .filter((appointment) => appointment.providerId === providerId && appointment.status === 'COMPLETED')
    .map((appointment) => {
      const completedAt = Date.parse(appointment.completedAt ?? effectiveTime(appointment))
      return {
        appointment,
        completedAt,
        month: monthInWindow(months, completedAt, now),
        revenue: amountDue(appointment),
        cost: Math.round(costs.get(appointment.id) ?? 0),
        commission: commissionOf(rates, appointment),
      }
    })
}

export interface MonthAmount {
  month: string
  amount: number
}

/** One entry per month of the window, oldest first, summing `amount` over the visits of that month. */
export function byMonth(months: readonly ReportMonth[], visits: readonly CompletedVisit[], amount: (visit: CompletedVisit) => number): MonthAmount[] {
  return months.map(({ month }) => ({
    month,
    amount: visits.filter((visit) => visit.month === month).reduce((sum, visit) => sum + amount(visit), 0),
  }))
}
