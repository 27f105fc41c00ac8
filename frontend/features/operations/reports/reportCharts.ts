import { formatMoney, formatMonthLabel } from './reportFormat'

/** The smallest bar, as a percentage of the chart height, so that a month is always visible. */
export const MIN_BAR_PERCENT = 2

export type BarTone = 'revenue' | 'profit' | 'loss' | 'commission'

export interface MonthValue {
  month: string
  amount: number
}

export interface ChartBar {
  month: string
  /** "Th 3". */
  label: string
  value: number
  /** The value as money text, shown on pointing and read out. */
  valueText: string
  /** Bar height, MIN_BAR_PERCENT to 100. */
  heightPercent: number
  tone: BarTone
  /** The value stays shown above the bar (the largest revenue only). */
  showsValue: boolean
}

export interface BarChart {
  bars: ChartBar[]
  /** Nothing to draw: the card shows its empty text instead. */
  isEmpty: boolean
}

/** The scale every bar is measured against: the largest magnitude, at least 1. */
export function chartScale(values: readonly number[]): number {
  return Math.max(1, ...values.map((value) => Math.abs(value)))
}

/** max(2 %, value ÷ scale × 100 %), never above 100 %; a value below 0 gets the smallest bar. */
export function barHeightPercent(value: number, scale: number): number {
  const ratio = (value / Math.max(1, scale)) * 100
  return Math.min(100, Math.max(MIN_BAR_PERCENT, Number.isFinite(ratio) ? ratio : 0))
}

function bar(entry: MonthValue, heightPercent: number, tone: BarTone, showsValue = false): ChartBar {
  return {
    month: entry.month,
    label: formatMonthLabel(entry.month),
    value: entry.amount,
    valueText: formatMoney(entry.amount),
    heightPercent,
    tone,
    showsValue,
  }
}

const hasPositive = (entries: readonly MonthValue[]) => entries.some((entry) => entry.amount > 0)

/** Revenue per month; the first of the largest months keeps its amount shown. Empty unless some month earned. */
export function revenueChart(revenue: readonly MonthValue[]): BarChart {
  const scale = chartScale(revenue.map((entry) => Math.max(0, entry.amount)))
  const largest = Math.max(...revenue.map((entry) => entry.amount))
  const labelled = revenue.findIndex((entry) => entry.amount === largest && entry.amount > 0)
  return {
    bars: revenue.map((entry, index) => bar(entry, barHeightPercent(entry.amount, scale), 'revenue', index === labelled)),
    isEmpty: !hasPositive(revenue),
  }
}

/**
 * Gross profit per revenue month: revenue minus the cost at the same position (0 when
 * missing). Losses are red and as tall as their size requires. Empty until some cost exists.
 */
export function profitChart(revenue: readonly MonthValue[], cost: readonly MonthValue[]): BarChart {
  const profits = revenue.map((entry, index) => ({ month: entry.month, amount: entry.amount - (cost[index]?.amount ?? 0) }))
  const scale = chartScale(profits.map((entry) => entry.amount))
  return {
    bars: profits.map((entry) => bar(entry, barHeightPercent(Math.abs(entry.amount), scale), entry.amount >= 0 ? 'profit' : 'loss')),
    isEmpty: !hasPositive(cost),
  }
}

/** Commission per month, without a standing label. Empty unless some month has commission. */
export function commissionChart(commission: readonly MonthValue[]): BarChart {
  const scale = chartScale(commission.map((entry) => Math.max(0, entry.amount)))
  return {
    bars: commission.map((entry) => bar(entry, barHeightPercent(entry.amount, scale), 'commission')),
    isEmpty: !hasPositive(commission),
  }
}
