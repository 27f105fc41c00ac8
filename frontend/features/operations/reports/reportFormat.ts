import { format, isValid, parseISO } from 'date-fns'

const groupedNumber = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0 })

/** "vi-VN" digit grouping followed directly by "đ": 12.500.000đ, -1.500đ. */
export function formatMoney(amount: number): string {
  return `${groupedNumber.format(amount)}đ`
}

/** Exactly one decimal with a full stop: 37.5, 0.0. */
export function formatPercent(value: number): string {
  return (Math.round(value * 10) / 10).toFixed(1)
}

const MONTH_KEY = /^(\d{4})-(\d{1,2})$/

/** "Th" and the month number without a leading zero, read from the key itself ("2025-12" → "Th 12"). */
export function formatMonthLabel(month: string): string {
  const match = MONTH_KEY.exec(month.trim())
  const number = match ? Number(match[2]) : NaN
  return number >= 1 && number <= 12 ? `Th ${number}` : month
}

/** DD/MM/YYYY in local time, or "N/A" when absent or unreadable. */
export function formatReportDate(value: string | null | undefined): string {
  if (!value) return 'N/A'
  const date = parseISO(value)
  return isValid(date) ? format(date, 'dd/MM/yyyy') : 'N/A'
}
