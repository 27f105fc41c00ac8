import { describe, expect, it } from 'vitest'
import { atRiskRows, hasCommissionData, reportTiles, staffCommissionRows } from './reportFigures'
import { formatMonthLabel, formatPercent, formatReportDate } from './reportFormat'
import type { ReportSummary } from './reportSchema'

const tile = (summary: ReportSummary | undefined, key: string) => reportTiles(summary).find((entry) => entry.key === key)

describe('report tiles', () => {
  it('show zeros and the 60-day threshold without a summary', () => {
    expect(reportTiles(undefined).map((entry) => [entry.value, entry.note])).toEqual([
      ['0đ', undefined],
      ['0đ', 'Biên lợi nhuận 0.0% · vốn 0đ'],
      ['0.0%', '0/0 khách đã quay lại'],
      ['0', 'Chưa quay lại khám sau 60 ngày'],
    ])
  })

  it('write the backend figures in the screen form', () => {
    const summary: ReportSummary = {
      totalRevenue: 12_500_000,
      totalCost: 2_000_000,
      totalGrossProfit: 10_500_000,
      grossMarginPercent: 84,
      repeatVisitRatePercent: 37.54,
      customersWithRepeatVisit: 3,
      customersWithCompletedVisit: 8,
      atRiskThresholdDays: 90,
      atRiskCustomers: [{ customerId: 'c1', fullName: 'An', lastVisitAt: '2025-01-02T09:00:00', daysSinceLastVisit: 95 }],
    }
    expect(reportTiles(summary).map((entry) => [entry.value, entry.note, entry.tone])).toEqual([
      ['12.500.000đ', undefined, 'neutral'],
      ['10.500.000đ', 'Biên lợi nhuận 84.0% · vốn 2.000.000đ', 'gain'],
      ['37.5%', '3/8 khách đã quay lại', 'neutral'],
      ['1', 'Chưa quay lại khám sau 90 ngày', 'neutral'],
    ])
  })

  it.each([
    [-1_500_000, 'loss', '-1.500.000đ'],
    [0, 'gain', '0đ'],
  ])('gross profit %d is %s', (profit, tone, text) => {
    expect(tile({ totalGrossProfit: profit }, 'grossProfit')).toEqual(expect.objectContaining({ tone, value: text }))
  })
})

describe('at-risk rows', () => {
  it('fall back to "Khách hàng" and "N/A", and keep the real name for the chat', () => {
    const rows = atRiskRows({
      atRiskCustomers: [
        { customerId: 'c1', fullName: 'Trương Văn Lộc', lastVisitAt: '2024-11-05T10:30:00', daysSinceLastVisit: 127 },
        { customerId: 7, fullName: null, lastVisitAt: 'hôm qua', daysSinceLastVisit: null },
      ],
    })
    expect(rows).toEqual([
      { customerId: 'c1', name: 'Trương Văn Lộc', fullName: 'Trương Văn Lộc', lastVisit: '05/11/2024', days: 127 },
      { customerId: '7', name: 'Khách hàng', fullName: '', lastVisit: 'N/A', days: 0 },
    ])
  })
})

describe('commission card', () => {
  it.each([
    ['staff and a month above 0', [{ fullName: 'Lan', totalCommission: 16_000 }], [0, 16_000], true],
    ['no staff row', [], [0, 16_000], false],
    ['no month above 0', [{ fullName: 'Lan', totalCommission: 0 }], [0, 0], false],
  ])('with %s shows its chart: %s', (_name, byStaff, amounts, shown) => {
    const commissionByMonth = amounts.map((amount, index) => ({ month: `2025-0${index + 1}`, amount }))
    expect(hasCommissionData({ byStaff, commissionByMonth })).toBe(shown)
  })

  it('names an unnamed staff member "Nhân viên"', () => {
    expect(staffCommissionRows({ byStaff: [{ fullName: null, completedAppointmentCount: 2, totalCommission: 32_000 }] })).toEqual([
      { name: 'Nhân viên', completedAppointmentCount: 2, totalCommission: '32.000đ' },
    ])
  })
})

describe('report formats', () => {
  it.each([
    ['2025-12', 'Th 12'],
    ['2026-03', 'Th 3'],
    ['2026-3', 'Th 3'],
    ['không rõ', 'không rõ'],
  ])('month %s reads %s', (month, label) => {
    expect(formatMonthLabel(month)).toBe(label)
  })

  it.each([
    [37.5, '37.5'],
    [0, '0.0'],
    [-12.345, '-12.3'],
    [100, '100.0'],
  ])('percentage %d reads %s', (value, text) => {
    expect(formatPercent(value)).toBe(text)
  })

  it.each([
    ['2025-03-07T08:00:00', '07/03/2025'],
    [undefined, 'N/A'],
    ['', 'N/A'],
    ['not a date', 'N/A'],
  ])('date %s reads %s', (value, text) => {
    expect(formatReportDate(value)).toBe(text)
  })
})
