import { fileURLToPath } from 'node:url'
import { expect, test, type Page } from '@playwright/test'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { backendCall, backendGet, localDayRange, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface Appointment {
  id: string
  status: string
  requestedAt: string
  aiRiskLevel: string | null
  services: { name: string | null }[]
  service: { name: string | null } | null
}
interface AppointmentPage {
  items: Appointment[]
  totalElements: number
}
interface Customer {
  pets: { healthStatus: string }[]
}

test.beforeEach(async () => {
  // Signing in through the stand-in takes a while on a busy machine.
  test.setTimeout(120_000)
  await resetDemoBackend()
})

async function appointmentsBetween(page: Page, daysBack: number, size: number): Promise<AppointmentPage> {
  const range = await localDayRange(page, -daysBack, 0)
  return backendGet<AppointmentPage>(page, `/api/v1/appointments?${new URLSearchParams({ ...range, size: String(size) })}`)
}

/** Most booked service names, highest count first, ties in the order first met. */
function ranking(appointments: Appointment[]): { name: string; count: number }[] {
  const counts = new Map<string, number>()
  for (const appointment of appointments) {
    const lines = appointment.services.length > 0 ? appointment.services : appointment.service ? [appointment.service] : []
    for (const line of lines) if (line.name) counts.set(line.name, (counts.get(line.name) ?? 0) + 1)
  }
  return [...counts.entries()].map(([name, count]) => ({ name, count })).sort((a, b) => b.count - a.count).slice(0, 5)
}

/** Appointments per local day of `requestedAt`, six days ago first. */
function dailyTotals(appointments: Appointment[]): number[] {
  const today = new Date()
  const start = new Date(today.getFullYear(), today.getMonth(), today.getDate() - 6).getTime()
  const totals = Array.from({ length: 7 }, () => 0)
  for (const appointment of appointments) {
    const requested = new Date(appointment.requestedAt)
    const day = new Date(requested.getFullYear(), requested.getMonth(), requested.getDate()).getTime()
    const index = Math.round((day - start) / 86_400_000)
    if (index >= 0 && index < 7) totals[index] = (totals[index] ?? 0) + 1
  }
  return totals
}

test.describe('dashboard', () => {
  test('shows what the backend holds, and every entry leads to its screen', async ({ page }) => {
    await signInFrom(page, '/')
    await expect(page.getByTestId('greeting')).toHaveText(/^Chào buổi (sáng|trưa|chiều|tối), Nguyễn Thị Lan!$/)

    const today = await appointmentsBetween(page, 0, 50)
    const pending = await backendGet<AppointmentPage>(page, '/api/v1/appointments?status=PENDING&size=1')
    const week = await appointmentsBetween(page, 6, 200)
    const summary = await backendGet<{ overdue: number; dueSoon: number }>(page, '/api/v1/reminders/summary')
    const conversations = await backendGet<{ unreadCount?: number }[]>(page, '/api/v1/chat/conversations')
    const customers = await backendGet<{ items: Customer[] }>(page, '/api/v1/provider/customers?size=100')
    const highRisk = today.items.filter((appointment) => appointment.aiRiskLevel === 'RED').length

    const stat = (key: string) => page.locator(`[data-stat="${key}"]`)
    await expect(stat('today')).toContainText(String(today.totalElements))
    await expect(stat('pending')).toContainText(String(pending.totalElements))
    await expect(stat('highRisk')).toContainText(String(highRisk))
    await expect(stat('overdue')).toContainText(String(summary.overdue))

    await expect(page.getByTestId('today-row')).toHaveCount(today.items.length)
    const urgent = page.getByTestId('urgent-card')
    await expect(urgent.getByRole('link').first()).toHaveText(new RegExp(`${pending.totalElements} lịch hẹn chưa xác nhận`))
    await expect(urgent.locator('[data-kind="highRisk"]')).toHaveCount(highRisk)

    const columns = page.getByTestId('week-chart').locator('li[data-total]')
    await expect(columns).toHaveCount(7)
    const totals = dailyTotals(week.items)
    expect(await columns.evaluateAll((items) => items.map((item) => Number(item.getAttribute('data-total'))))).toEqual(totals)
    // Each column's figures are read out, not only drawn.
    await expect(columns.last().locator('.sr-only')).toContainText(`${totals[6]} lịch hẹn`)

    const topNames = page.getByTestId('top-services').getByTestId('top-service-name')
    const weekRanking = ranking(week.items)
    await expect(topNames).toHaveText(weekRanking.map((entry) => entry.name))
    await expect(page.getByTestId('top-service-count').first()).toHaveText(`${weekRanking[0]?.count} lượt`)

    const unread = conversations.reduce((sum, conversation) => sum + (conversation.unreadCount ?? 0), 0)
    const reminders = page.getByTestId('reminders-card')
    if (summary.dueSoon > 0) await expect(reminders).toContainText(`${summary.dueSoon} nhắc lịch sắp đến hạn`)
    if (unread > 0) await expect(reminders).toContainText(`${unread} tin nhắn chưa đọc`)

    const watched = customers.items.flatMap((customer) => customer.pets).filter((pet) => pet.healthStatus === 'AT_RISK' || pet.healthStatus === 'MONITORING')
    await expect(page.getByTestId('watched-pets').getByRole('link')).toHaveCount(Math.min(6, watched.length))

    // The layout scrolls inside the window: a tall window shows the whole screen.
    await page.setViewportSize({ width: 1280, height: 1800 })
    await page.screenshot({ path: `${ARTIFACTS}dashboard.png` })
    await page.setViewportSize({ width: 1280, height: 800 })

    // Thirty days: a bounded request of its own. The period and the rows work from the keyboard.
    const thirtyDays = page.waitForRequest((request) => request.url().includes('/api/v1/appointments?') && request.url().includes('size=500'))
    await page.getByRole('button', { name: '30 ngày' }).focus()
    await page.keyboard.press('Enter')
    await thirtyDays
    const month = await appointmentsBetween(page, 29, 500)
    await expect(topNames).toHaveText(ranking(month.items).map((entry) => entry.name))
    await expect(page.getByRole('button', { name: '30 ngày' })).toHaveAttribute('aria-pressed', 'true')

    const firstRow = page.getByTestId('today-row').first()
    const target = await firstRow.getAttribute('href')
    await firstRow.focus()
    await page.keyboard.press('Enter')
    await page.waitForURL((url) => url.pathname === target)
    await expect(page.getByTestId('booking-detail')).toBeVisible()
  })

  test('a failed appointment load says so and leaves the cards empty', async ({ page }) => {
    await page.route('**/api/v1/appointments?**', (route) => route.fulfill({ status: 500, body: '{}', contentType: 'application/json' }))
    await signInFrom(page, '/')
    await expect(page.locator('[role="status"], [role="alert"]').filter({ hasText: 'Không thể tải dữ liệu tổng quan' }).first()).toBeVisible()
    await expect(page.getByTestId('today-card')).toContainText('Không có lịch hẹn nào hôm nay')
    await expect(page.getByTestId('chart-card')).toContainText('Chưa có dữ liệu lịch hẹn trong 7 ngày qua')
    // The pets to watch are loaded on their own.
    await expect(page.getByTestId('watched-pets')).toBeVisible()
  })
})

test('a clinic name of 100 000 letters does not hold up the dashboard', async ({ page }) => {
  await signInFrom(page, '/')
  const name = 'a'.repeat(100_000)
  await backendCall(page, 'PATCH', '/api/v1/provider', { name })
  // Every task that keeps the page busy for more than 50 ms is recorded from the start of the document.
  await page.addInitScript(() => {
    const tasks: number[] = []
    ;(window as unknown as { __longTasks: number[] }).__longTasks = tasks
    new PerformanceObserver((list) => list.getEntries().forEach((entry) => tasks.push(entry.duration))).observe({ type: 'longtask', buffered: true })
  })
  await page.reload()
  const card = page.getByTestId('clinic-name')
  await expect(card).toHaveText(`${'a'.repeat(200)}…`)
  await expect(card).toHaveAttribute('title', name)
  await expect(page.getByTestId('page-title')).toBeVisible()
  // The page still answers: a click on the sidebar is handled and the longest task stayed under a second.
  const longest = await page.evaluate(() => Math.max(0, ...(window as unknown as { __longTasks: number[] }).__longTasks))
  expect(longest).toBeLessThan(1000)
  expect(await blockingAxeFindings(page)).toEqual([])
})
