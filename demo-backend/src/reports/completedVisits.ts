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

function costOf(data: SeedData, appointment: StoredAppointment): number {
  return data.usages
    .filter((usage) => usage.appointmentId === appointment.id)
    .flatMap((usage) => usage.takenFrom)
    .reduce((sum, taken) => {
      const batch = data.batches.find((candidate) => candidate.id === taken.batchId)
      return sum + taken.quantity * (batch?.costPricePerUnit ?? 0)
    }, 0)
}

function commissionOf(data: SeedData, appointment: StoredAppointment): number {
  return serviceLines(appointment).reduce((sum, line) => {
    const config = data.serviceConfigs.find(
      (candidate) => candidate.providerServiceId === line.id && candidate.providerId === appointment.providerId,
    )
    return sum + Math.round(linePrice(line) * (config?.commissionRate ?? 0))
  }, 0)
}

/** Every completed appointment of the clinic, whenever it took place (the window is marked, not applied). */
export function completedVisits(data: SeedData, providerId: string, months: readonly ReportMonth[], now: number): CompletedVisit[] {
  return data.appointments
    .filter((appointment) => appointment.providerId === providerId && appointment.status === 'COMPLETED')
    .map((appointment) => {
      const completedAt = Date.parse(appointment.completedAt ?? effectiveTime(appointment))
      return {
        appointment,
        completedAt,
        month: monthInWindow(months, completedAt, now),
        revenue: amountDue(appointment),
        cost: Math.round(costOf(data, appointment)),
        commission: commissionOf(data, appointment),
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
