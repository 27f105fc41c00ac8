import * as v from 'valibot'

/** Every number of a report may be absent; the screen reads an absent one as 0. */
const optionalNumber = v.nullish(v.number())
const optionalText = v.nullish(v.string())

const monthAmountSchema = v.looseObject({
  month: optionalText,
  amount: optionalNumber,
})

const monthAmountsSchema = v.nullish(v.array(monthAmountSchema))

const atRiskCustomerSchema = v.looseObject({
  customerId: v.nullish(v.union([v.string(), v.number()])),
  fullName: optionalText,
  lastVisitAt: optionalText,
  daysSinceLastVisit: optionalNumber,
})

/** GET /api/v1/provider/reports/summary. */
export const reportSummarySchema = v.looseObject({
  totalRevenue: optionalNumber,
  totalCost: optionalNumber,
  totalGrossProfit: optionalNumber,
  grossMarginPercent: optionalNumber,
  repeatVisitRatePercent: optionalNumber,
  customersWithRepeatVisit: optionalNumber,
  customersWithCompletedVisit: optionalNumber,
  atRiskThresholdDays: optionalNumber,
  atRiskCustomers: v.nullish(v.array(atRiskCustomerSchema)),
  revenueByMonth: monthAmountsSchema,
  costByMonth: monthAmountsSchema,
})

const staffCommissionSchema = v.looseObject({
  fullName: optionalText,
  completedAppointmentCount: optionalNumber,
  totalCommission: optionalNumber,
})

/** GET /api/v1/provider/reports/commission-summary. */
export const commissionSummarySchema = v.looseObject({
  byStaff: v.nullish(v.array(staffCommissionSchema)),
  commissionByMonth: monthAmountsSchema,
})

export type MonthAmountRecord = v.InferOutput<typeof monthAmountSchema>
export type AtRiskCustomerRecord = v.InferOutput<typeof atRiskCustomerSchema>
export type ReportSummary = v.InferOutput<typeof reportSummarySchema>
export type StaffCommissionRecord = v.InferOutput<typeof staffCommissionSchema>
export type CommissionSummary = v.InferOutput<typeof commissionSummarySchema>
