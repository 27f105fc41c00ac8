import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { ClinicInsightRepository } from '../api/clinicInsightRepository'
import type { CommissionSummary, ReportSummary } from './reportSchema'
import { useReports } from './useReports'

const failure = () => new Error('[GET] "/api/v1/provider/reports/x": 500 Internal Server Error')

const summary: ReportSummary = {
  totalRevenue: 900,
  revenueByMonth: [
    { month: '2025-02', amount: 400 },
    { month: '2025-03', amount: 500 },
  ],
  costByMonth: [
    { month: '2025-02', amount: 100 },
    { month: '2025-03', amount: 0 },
  ],
}
const commission: CommissionSummary = { byStaff: [{ fullName: 'Lan', completedAppointmentCount: 1, totalCommission: 16_000 }], commissionByMonth: [{ month: '2025-03', amount: 16_000 }] }

function repository(answers: { summary?: ReportSummary | Error; commission?: CommissionSummary | Error }, order: string[] = []) {
  const answer = <T>(name: string, value: T | Error | undefined) => async (): Promise<T> => {
    order.push(name)
    if (value instanceof Error || value === undefined) throw value ?? failure()
    return value
  }
  return {
    getProviderReviews: vi.fn(),
    getProviderReportSummary: vi.fn(answer('summary', answers.summary)),
    getProviderCommissionSummary: vi.fn(answer('commission', answers.commission)),
  } as unknown as ClinicInsightRepository
}

describe('report screen data', () => {
  beforeEach(() => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
  })
  afterEach(() => {
    vi.restoreAllMocks()
  })

  it('loads the summary, then the commission, and builds tiles, charts and the commission card', async () => {
    const order: string[] = []
    const reports = useReports({ repository: repository({ summary, commission }, order) })
    const loading = reports.load()
    expect(reports.loadingSummary.value).toBe(true)
    await loading
    expect(order).toEqual(['summary', 'commission'])
    expect(reports.loadingSummary.value).toBe(false)
    expect(reports.tiles.value[0]?.value).toBe('900đ')
    expect(reports.revenue.value.bars.map((bar) => bar.heightPercent)).toEqual([80, 100])
    expect(reports.profit.value.bars.map((bar) => bar.value)).toEqual([300, 500])
    expect(reports.commissionCard.value).toEqual(expect.objectContaining({ hasData: true }))
  })

  it('after a failed summary shows zeros and empty charts, and still asks for the commission', async () => {
    const reports = useReports({ repository: repository({ summary: failure(), commission }) })
    await reports.load()
    expect(reports.tiles.value.map((tile) => tile.value)).toEqual(['0đ', '0đ', '0.0%', '0'])
    expect(reports.revenue.value.isEmpty).toBe(true)
    expect(reports.profit.value.isEmpty).toBe(true)
    expect(reports.commissionCard.value).toBeDefined()
    expect(console.error).toHaveBeenCalledWith('Load report summary failed:', expect.any(Error))
  })

  it('after a failed commission summary hides the commission card; an empty one explains itself', async () => {
    const failed = useReports({ repository: repository({ summary, commission: failure() }) })
    await failed.load()
    expect(failed.commissionCard.value).toBeUndefined()

    const empty = useReports({ repository: repository({ summary, commission: {} }) })
    await empty.load()
    expect(empty.commissionCard.value).toEqual(expect.objectContaining({ hasData: false, rows: [] }))
  })
})
