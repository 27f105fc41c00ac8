import { fileURLToPath } from 'node:url'
import { expect, test, type Page } from '@playwright/test'
import { appointmentIdOf } from '../../demo-backend/src/seed/appointments.ts'
import { backendCall, backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface MonthAmount {
  month: string
  amount: number
}
interface Summary {
  totalRevenue: number
  totalGrossProfit: number
  totalCost: number
  atRiskCustomers: { customerId: string; fullName: string; daysSinceLastVisit: number }[]
  revenueByMonth: MonthAmount[]
  costByMonth: MonthAmount[]
}
interface Commission {
  byStaff: { fullName: string; completedAppointmentCount: number; totalCommission: number }[]
}

const money = (amount: number) => `${new Intl.NumberFormat('vi-VN').format(amount)}đ`
const monthLabel = (month: string) => `Th ${Number(month.slice(5))}`
const summaryOf = (page: Page) => backendGet<Summary>(page, '/api/v1/provider/reports/summary')

test.beforeEach(async () => {
  // Signing in through the stand-in takes a while on a busy machine.
  test.setTimeout(120_000)
  await resetDemoBackend()
})

async function openReports(page: Page): Promise<void> {
  await signInFrom(page, '/reports')
  await expect(page.getByTestId('revenue-card').getByTestId('bar-chart')).toBeVisible()
}

test.describe('reports', () => {
  test('show the backend figures, and an at-risk customer leads to chat', async ({ page }) => {
    await openReports(page)
    const summary = await summaryOf(page)
    const commission = await backendGet<Commission>(page, '/api/v1/provider/reports/commission-summary')

    await expect(page.locator('[data-tile="revenue"] [data-testid="tile-value"]')).toHaveText(money(summary.totalRevenue))
    await expect(page.locator('[data-tile="grossProfit"] [data-testid="tile-value"]')).toHaveText(money(summary.totalGrossProfit))
    await expect(page.locator('[data-tile="grossProfit"] [data-testid="tile-note"]')).toContainText(`vốn ${money(summary.totalCost)}`)
    await expect(page.locator('[data-tile="atRisk"] [data-testid="tile-value"]')).toHaveText(String(summary.atRiskCustomers.length))

    // One bar per month, in order, each carrying its amount for screen readers.
    const revenueBars = page.getByTestId('revenue-card').locator('li[data-month]')
    await expect(revenueBars).toHaveCount(summary.revenueByMonth.length)
    expect(await revenueBars.evaluateAll((bars) => bars.map((bar) => bar.getAttribute('data-month')))).toEqual(summary.revenueByMonth.map((entry) => entry.month))
    const last = summary.revenueByMonth.at(-1) as MonthAmount
    await expect(revenueBars.last().locator('.sr-only')).toHaveText(`${monthLabel(last.month)}: ${money(last.amount)}`)
    // Pointing at a bar shows its amount.
    await expect(revenueBars.last().getByTestId('bar-tip')).toBeHidden()
    await revenueBars.last().hover()
    await expect(revenueBars.last().getByTestId('bar-tip')).toBeVisible()
    await expect(revenueBars.last().getByTestId('bar-tip')).toHaveText(money(last.amount))

    const profitBars = page.getByTestId('profit-card').locator('li[data-month]')
    const profits = summary.revenueByMonth.map((entry, index) => entry.amount - (summary.costByMonth[index]?.amount ?? 0))
    expect(await profitBars.evaluateAll((bars) => bars.map((bar) => Number(bar.getAttribute('data-value'))))).toEqual(profits)

    const staffRows = page.getByTestId('commission-table').locator('tbody tr')
    await expect(staffRows).toHaveCount(commission.byStaff.length)
    const [topEarner] = commission.byStaff
    if (topEarner) await expect(staffRows.first()).toContainText(money(topEarner.totalCommission))

    await page.setViewportSize({ width: 1280, height: 1600 })
    await page.screenshot({ path: `${ARTIFACTS}reports.png` })
    await page.setViewportSize({ width: 1280, height: 800 })

    const [customer] = summary.atRiskCustomers
    expect(customer, 'the seed has a customer at risk').toBeDefined()
    const row = page.getByTestId('at-risk-table').locator('tbody tr').filter({ hasText: customer!.fullName })
    await expect(row).toContainText(`${customer!.daysSinceLastVisit} ngày`)
    await expect(row.getByTestId('at-risk-customer')).toHaveAttribute('href', `/customers/${customer!.customerId}`)
    await row.getByRole('button', { name: 'Nhắn tin' }).click()
    await page.waitForURL((url) => url.pathname === '/messages')
    const query = new URL(page.url()).searchParams
    expect(query.get('customerId')).toBe(customer!.customerId)
    expect(query.get('name')).toBe(customer!.fullName)
  })

  test('completing an appointment moves the revenue', async ({ page }) => {
    await openReports(page)
    const before = await summaryOf(page)
    await expect(page.locator('[data-tile="revenue"] [data-testid="tile-value"]')).toHaveText(money(before.totalRevenue))

    // A cat vaccination booked for today, completed through the API.
    await backendCall(page, 'PATCH', `/api/v1/appointments/${appointmentIdOf('ab-t3')}/complete`, { items: [] })
    const after = await summaryOf(page)
    expect(after.totalRevenue).toBeGreaterThan(before.totalRevenue)

    await page.reload()
    await expect(page.locator('[data-tile="revenue"] [data-testid="tile-value"]')).toHaveText(money(after.totalRevenue))
    const current = after.revenueByMonth.at(-1) as MonthAmount
    await expect(page.getByTestId('revenue-card').locator('li[data-month]').last()).toHaveAttribute('data-value', String(current.amount))
  })

  test('work by keyboard alone: bars show their amount on focus, links and the chat button respond to Enter', async ({ page }) => {
    await openReports(page)
    const summary = await summaryOf(page)
    const firstBar = page.getByTestId('revenue-card').locator('li[data-month]').first()
    await firstBar.focus()
    await expect(firstBar.getByTestId('bar-tip')).toBeVisible()
    await page.keyboard.press('Tab')
    await expect(page.getByTestId('revenue-card').locator('li[data-month]').nth(1)).toBeFocused()

    const customer = summary.atRiskCustomers[0]!
    const link = page.getByTestId('at-risk-customer').first()
    await link.focus()
    await page.keyboard.press('Tab')
    // The date and badge are not focusable: the next stop is the row's chat button.
    await expect(page.getByRole('button', { name: 'Nhắn tin' }).first()).toBeFocused()
    await page.keyboard.press('Enter')
    await page.waitForURL((url) => url.pathname === '/messages' && url.searchParams.get('customerId') === customer.customerId)

    await page.goBack()
    await page.getByTestId('at-risk-customer').first().focus()
    await page.keyboard.press('Enter')
    await page.waitForURL((url) => url.pathname === `/customers/${customer.customerId}`)
  })

  test('a failed commission request hides its card; a failed summary leaves zeros and the empty texts', async ({ page }) => {
    await page.route('**/api/v1/provider/reports/**', (route) => route.fulfill({ status: 500, json: { message: 'Lỗi máy chủ' } }))
    await signInFrom(page, '/reports')
    await expect(page.getByTestId('revenue-card')).toContainText('Chưa có dữ liệu doanh thu')
    await expect(page.getByTestId('profit-card')).toContainText('Chưa có dữ liệu giá vốn')
    await expect(page.locator('[data-tile="revenue"] [data-testid="tile-value"]')).toHaveText('0đ')
    await expect(page.getByTestId('at-risk-card')).toContainText('Không có khách nào vắng mặt lâu ngày')
    await expect(page.getByTestId('commission-card')).toHaveCount(0)
  })

  test('a half-year without revenue but with stock used: no revenue chart, losses drawn red as tall as they are', async ({ page }) => {
    const months = ['2025-10', '2025-11', '2025-12', '2026-01', '2026-02', '2026-03']
    const costs = [0, 0, 50_000, 0, 100_000, 0]
    await page.route('**/api/v1/provider/reports/summary', (route) =>
      route.fulfill({
        json: {
          totalRevenue: 0,
          totalCost: 150_000,
          totalGrossProfit: -150_000,
          revenueByMonth: months.map((month) => ({ month, amount: 0 })),
          costByMonth: months.map((month, index) => ({ month, amount: costs[index] })),
        },
      }),
    )
    await signInFrom(page, '/reports')
    await expect(page.getByTestId('revenue-card')).toContainText('Chưa có dữ liệu doanh thu')
    await expect(page.locator('[data-tile="revenue"] [data-testid="tile-value"]')).toHaveText('0đ')
    await expect(page.locator('[data-tile="grossProfit"]')).toHaveAttribute('data-tone', 'loss')
    await expect(page.locator('[data-tile="atRisk"] [data-testid="tile-note"]')).toHaveText('Chưa quay lại khám sau 60 ngày')

    const bars = page.getByTestId('profit-card').locator('li[data-month]')
    await expect(bars).toHaveCount(6)
    expect(await bars.evaluateAll((items) => items.map((item) => item.getAttribute('data-tone')))).toEqual(['profit', 'profit', 'loss', 'profit', 'loss', 'profit'])
    // Drawn heights in the browser: the larger loss fills the chart, the smaller half of it, nothing under 2 %.
    const drawn = await bars.locator('rect').evaluateAll((rects) => rects.map((rect) => Math.round((rect as SVGRectElement).getBBox().height)))
    const full = Math.max(...drawn)
    expect(drawn.map((height) => Math.round((height / full) * 100))).toEqual([2, 2, 50, 2, 100, 2])
    await expect(bars.nth(4).locator('.sr-only')).toHaveText('Th 2: -100.000đ')
    await expect(bars.first().locator('.sr-only')).toHaveText('Th 10: 0đ')
    await page.screenshot({ path: `${ARTIFACTS}reports-loss.png` })
  })
})
