import type { CommissionSummary, MonthAmountRecord, ReportSummary } from './reportSchema'
import { formatMoney, formatPercent, formatReportDate } from './reportFormat'
import type { MonthValue } from './reportCharts'

/** Days without a visit after which a customer is at risk, when the backend does not say. */
export const DEFAULT_AT_RISK_THRESHOLD_DAYS = 60

export type TileKey = 'revenue' | 'grossProfit' | 'repeatRate' | 'atRisk'
export type TileTone = 'neutral' | 'gain' | 'loss'

export interface ReportTile {
  key: TileKey
  label: string
  value: string
  note?: string
  tone: TileTone
}

/** A table row (a type, so that it fits the table's record rows). */
export type AtRiskRow = {
  customerId: string
  /** The full name, or "Khách hàng". */
  name: string
  /** The full name as the backend sent it, for the chat's query. */
  fullName: string
  lastVisit: string
  days: number
}

export type StaffCommissionRow = {
  name: string
  completedAppointmentCount: number
  totalCommission: string
}

const number = (value: number | null | undefined): number => (typeof value === 'number' && Number.isFinite(value) ? value : 0)

/** Month entries with a readable month and a number amount (absent amounts count 0). */
export function monthValues(entries: readonly MonthAmountRecord[] | null | undefined): MonthValue[] {
  return (entries ?? []).map((entry) => ({ month: entry.month ?? '', amount: number(entry.amount) }))
}

/** The four tiles; an absent summary (not loaded or failed) shows zeros. */
export function reportTiles(summary: ReportSummary | undefined): ReportTile[] {
  const profit = number(summary?.totalGrossProfit)
  const threshold = summary?.atRiskThresholdDays ?? DEFAULT_AT_RISK_THRESHOLD_DAYS
  return [
    { key: 'revenue', label: 'Doanh thu 6 tháng gần nhất', value: formatMoney(number(summary?.totalRevenue)), tone: 'neutral' },
    {
      key: 'grossProfit',
      label: 'Lãi gộp 6 tháng',
      value: formatMoney(profit),
      note: `Biên lợi nhuận ${formatPercent(number(summary?.grossMarginPercent))}% · vốn ${formatMoney(number(summary?.totalCost))}`,
      tone: profit >= 0 ? 'gain' : 'loss',
    },
    {
      key: 'repeatRate',
      label: 'Tỷ lệ khách quay lại',
      value: `${formatPercent(number(summary?.repeatVisitRatePercent))}%`,
      note: `${number(summary?.customersWithRepeatVisit)}/${number(summary?.customersWithCompletedVisit)} khách đã quay lại`,
      tone: 'neutral',
    },
    {
      key: 'atRisk',
      label: 'Khách có nguy cơ rời bỏ',
      value: String(summary?.atRiskCustomers?.length ?? 0),
      note: `Chưa quay lại khám sau ${threshold} ngày`,
      tone: 'neutral',
    },
  ]
}

export function atRiskRows(summary: ReportSummary | undefined): AtRiskRow[] {
  return (summary?.atRiskCustomers ?? []).map((customer) => ({
    customerId: customer.customerId === null || customer.customerId === undefined ? '' : String(customer.customerId),
    name: customer.fullName || 'Khách hàng',
    fullName: customer.fullName ?? '',
    lastVisit: formatReportDate(customer.lastVisitAt),
    days: number(customer.daysSinceLastVisit),
  }))
}

export function staffCommissionRows(commission: CommissionSummary): StaffCommissionRow[] {
  return (commission.byStaff ?? []).map((staff) => ({
    name: staff.fullName || 'Nhân viên',
    completedAppointmentCount: number(staff.completedAppointmentCount),
    totalCommission: formatMoney(number(staff.totalCommission)),
  }))
}

/** The commission card shows its chart and table only with a staff row and a month above 0. */
export function hasCommissionData(commission: CommissionSummary): boolean {
  return (commission.byStaff ?? []).length > 0 && monthValues(commission.commissionByMonth).some((entry) => entry.amount > 0)
}

export const REPORT_TEXTS = {
  loading: 'Đang tải...',
  revenueTitle: 'Doanh thu theo tháng',
  revenueEmpty: 'Chưa có dữ liệu doanh thu',
  profitTitle: 'Lãi gộp theo tháng',
  profitNote: 'Doanh thu trừ giá vốn thuốc/vật tư đã dùng cho lịch khám hoàn tất — chỉ tính từ khi có tính năng quản lý kho.',
  profitEmpty: 'Chưa có dữ liệu giá vốn — sẽ hiện khi có lịch khám hoàn tất có chọn thuốc/vật tư ở tính năng Kho vật tư.',
  commissionTitle: 'Hoa hồng theo nhân viên',
  commissionNote: 'Chỉ tính lịch khám hoàn tất đã gán nhân viên phụ trách, cùng cửa sổ 6 tháng ở trên.',
  commissionEmpty: 'Chưa có dữ liệu hoa hồng — cần cấu hình hoa hồng ở mục Dịch vụ và gán nhân viên phụ trách cho lịch hẹn.',
  atRiskTitle: 'Khách có nguy cơ rời bỏ',
  atRiskEmpty: 'Không có khách nào vắng mặt lâu ngày',
  chat: 'Nhắn tin',
} as const
