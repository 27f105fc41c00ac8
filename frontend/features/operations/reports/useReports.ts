import { computed, ref, shallowRef } from 'vue'
import { useClinicInsightRepository, type ClinicInsightRepository } from '../api/clinicInsightRepository'
import { commissionChart, profitChart, revenueChart } from './reportCharts'
import { atRiskRows, hasCommissionData, monthValues, reportTiles, staffCommissionRows } from './reportFigures'
import type { CommissionSummary, ReportSummary } from './reportSchema'

export interface ReportsOptions {
  /** @default the signed-in clinic's repository */
  repository?: ClinicInsightRepository
}

/**
 * The report screen's data: the summary first, then the commission summary. A failed summary
 * leaves zeros and empty charts; a failed commission summary hides the commission card.
 */
export function useReports(options: ReportsOptions = {}) {
  const repository = options.repository ?? useClinicInsightRepository()
  const summary = shallowRef<ReportSummary | undefined>(undefined)
  const commission = shallowRef<CommissionSummary | undefined>(undefined)
  const loadingSummary = ref(false)

  async function load(): Promise<void> {
    loadingSummary.value = true
    try {
      summary.value = await repository.getProviderReportSummary()
    } catch (error) {
      console.error('Load report summary failed:', error)
      summary.value = undefined
    } finally {
      loadingSummary.value = false
    }
    try {
      commission.value = await repository.getProviderCommissionSummary()
    } catch (error) {
      console.error('Load commission summary failed:', error)
      commission.value = undefined
    }
  }

  const tiles = computed(() => reportTiles(summary.value))
  const revenue = computed(() => revenueChart(monthValues(summary.value?.revenueByMonth)))
  const profit = computed(() => profitChart(monthValues(summary.value?.revenueByMonth), monthValues(summary.value?.costByMonth)))
  const atRisk = computed(() => atRiskRows(summary.value))
  const commissionCard = computed(() => {
    const loaded = commission.value
    if (loaded === undefined) return undefined
    return {
      hasData: hasCommissionData(loaded),
      chart: commissionChart(monthValues(loaded.commissionByMonth)),
      rows: staffCommissionRows(loaded),
    }
  })

  return { loadingSummary, tiles, revenue, profit, atRisk, commissionCard, load }
}
