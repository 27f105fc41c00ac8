import type { Appointment, MoneyValue } from './schema'
import { serviceLines } from './appointment'

/**
 * A money value as a number. Numeric texts ("150000", " 150000.5 ") count as their number;
 * a missing value, an empty text or a text that is not a number counts 0, so one unreadable
 * price cannot turn every total into NaN.
 */
export function toAmount(value: MoneyValue | null | undefined): number {
  if (value === null || value === undefined) return 0
  if (typeof value === 'number') return Number.isFinite(value) ? value : 0
  const text = value.trim()
  if (text === '') return 0
  const amount = Number(text)
  return Number.isFinite(amount) ? amount : 0
}

/** Sum of the service lines' prices. */
export function serviceTotal(appointment: Pick<Appointment, 'services' | 'service'>): number {
  return serviceLines(appointment).reduce((sum, line) => sum + toAmount(line.price), 0)
}

/** The signed price adjustment (0 when absent). */
export function priceAdjustment(appointment: Pick<Appointment, 'priceAdjustmentAmount'>): number {
  return toAmount(appointment.priceAdjustmentAmount)
}

/** Service total plus the price adjustment, never below zero: a discount cannot exceed the price. */
export function amountDue(appointment: Pick<Appointment, 'services' | 'service' | 'priceAdjustmentAmount'>): number {
  return Math.max(0, serviceTotal(appointment) + priceAdjustment(appointment))
}

// The formatters are made on first use: the first one made in a page loads the locale's number
// data (about 10 ms), which screens that show no amount, the dashboard among them, should not pay.
let groupedNumber: Intl.NumberFormat | undefined
let receiptCurrency: Intl.NumberFormat | undefined

/** The screens' amount form: "vi-VN" digit grouping followed directly by "đ" (150.000đ). */
export function formatAmount(amount: number): string {
  groupedNumber ??= new Intl.NumberFormat('vi-VN')
  return `${groupedNumber.format(amount)}đ`
}

/** The printed receipt's form: "vi-VN" currency for VND (150.000 ₫, with a no-break space). */
export function formatReceiptMoney(amount: number): string {
  receiptCurrency ??= new Intl.NumberFormat('vi-VN', { style: 'currency', currency: 'VND' })
  return receiptCurrency.format(amount)
}
