import type { SeedData } from '../seed/index.ts'
import { byMonth, completedVisits, type MonthAmount } from './completedVisits.ts'
import { reportMonths } from './window.ts'

export interface StaffCommission {
  staffUserId: string
  fullName: string | null
  completedAppointmentCount: number
  totalCommission: number
}

export interface CommissionSummary {
  byStaff: StaffCommission[]
  commissionByMonth: MonthAmount[]
}

/**
 * Commission earned over the report window by the staff member assigned to
 * each completed appointment; appointments without an assigned member earn
 * nobody anything. Highest earner first.
 */
export function commissionSummary(data: SeedData, providerId: string, now: number): CommissionSummary {
  const months = reportMonths(now)
  const assigned = completedVisits(data, providerId, months, now).filter(
    (visit) => visit.month !== undefined && visit.appointment.assignedStaffId !== null,
  )
  const perStaff = new Map<string, StaffCommission>()
  for (const visit of assigned) {
    const staffUserId = visit.appointment.assignedStaffId as string
    const entry = perStaff.get(staffUserId) ?? {
      staffUserId,
      fullName: data.users.find((user) => user.id === staffUserId)?.fullName ?? null,
      completedAppointmentCount: 0,
      totalCommission: 0,
    }
    entry.completedAppointmentCount += 1
    entry.totalCommission += visit.commission
    perStaff.set(staffUserId, entry)
  }
  return {
    byStaff: [...perStaff.values()].sort((a, b) => b.totalCommission - a.totalCommission || b.completedAppointmentCount - a.completedAppointmentCount),
    commissionByMonth: byMonth(months, assigned, (visit) => visit.commission),
  }
}
