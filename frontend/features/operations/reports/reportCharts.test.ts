import { describe, expect, it } from 'vitest'
import { barHeightPercent, chartScale, commissionChart, profitChart, revenueChart, type MonthValue } from './reportCharts'

const months = (...amounts: number[]): MonthValue[] => amounts.map((amount, index) => ({ month: `2025-${String(index + 1).padStart(2, '0')}`, amount }))
const heights = (chart: { bars: { heightPercent: number }[] }) => chart.bars.map((bar) => bar.heightPercent)

describe('chart scaling', () => {
  it.each([
    ['all zero', [0, 0, 0], 1],
    ['one month', [500_000], 500_000],
    ['a loss larger than any gain', [200, -800, 100], 800],
    ['no months', [], 1],
  ])('scale of %s', (_name, values, scale) => {
    expect(chartScale(values)).toBe(scale)
  })

  it.each([
    ['the largest value fills the chart', 400, 400, 100],
    ['half of it, half the height', 200, 400, 50],
    ['zero still shows a sliver', 0, 400, 2],
    ['a tiny value never goes under the sliver', 1, 1_000_000, 2],
    ['below zero counts as the sliver', -50, 400, 2],
    ['a scale below 1 is read as 1', 1, 0, 100],
  ])('%s', (_name, value, scale, height) => {
    expect(barHeightPercent(value, scale)).toBe(height)
  })
})

describe('revenue chart', () => {
  it('is empty when every month is 0, though it still lists them', () => {
    const chart = revenueChart(months(0, 0, 0, 0, 0, 0))
    expect(chart.isEmpty).toBe(true)
    expect(heights(chart)).toEqual([2, 2, 2, 2, 2, 2])
    expect(chart.bars.some((bar) => bar.showsValue)).toBe(false)
  })

  it('draws one month at full height with its amount shown', () => {
    const chart = revenueChart([{ month: '2026-03', amount: 12_500_000 }])
    expect(chart.isEmpty).toBe(false)
    expect(chart.bars).toEqual([
      expect.objectContaining({ label: 'Th 3', heightPercent: 100, showsValue: true, valueText: '12.500.000đ', tone: 'revenue' }),
    ])
  })

  it('shows the amount only above the first of two tied largest months; a zero month keeps 2 %', () => {
    const chart = revenueChart(months(100, 400, 0, 400))
    expect(heights(chart)).toEqual([25, 100, 2, 100])
    expect(chart.bars.map((bar) => bar.showsValue)).toEqual([false, true, false, false])
  })

  it('labels months from their own text, not today', () => {
    expect(revenueChart([{ month: '2025-12', amount: 1 }]).bars[0]?.label).toBe('Th 12')
  })
})

describe('profit chart', () => {
  it('subtracts the cost at the same position and makes losses red, as tall as their size', () => {
    const chart = profitChart(months(1_000, 200, 500), months(200, 1_000))
    expect(chart.bars.map((bar) => [bar.value, bar.tone, bar.heightPercent])).toEqual([
      [800, 'profit', 100],
      [-800, 'loss', 100],
      [500, 'profit', 62.5],
    ])
    expect(chart.bars[1]?.valueText).toBe('-800đ')
    expect(chart.isEmpty).toBe(false)
  })

  it('is empty until some month has a cost', () => {
    expect(profitChart(months(1_000, 2_000), months(0, 0)).isEmpty).toBe(true)
    expect(profitChart(months(1_000, 2_000), []).isEmpty).toBe(true)
  })

  it('with every month a loss, scales to the largest loss', () => {
    const chart = profitChart(months(0, 0), months(300, 600))
    expect(chart.bars.map((bar) => [bar.tone, bar.heightPercent])).toEqual([
      ['loss', 50],
      ['loss', 100],
    ])
  })

  it('a month that breaks even is green with the smallest bar', () => {
    const chart = profitChart(months(500, 900), months(500, 100))
    expect(chart.bars[0]).toEqual(expect.objectContaining({ value: 0, tone: 'profit', heightPercent: 2 }))
  })
})

describe('commission chart', () => {
  it('scales to the largest month and shows no standing label', () => {
    const chart = commissionChart(months(16_000, 0, 32_000))
    expect(heights(chart)).toEqual([50, 2, 100])
    expect(chart.bars.every((bar) => bar.tone === 'commission' && !bar.showsValue)).toBe(true)
    expect(commissionChart(months(0, 0)).isEmpty).toBe(true)
  })
})
