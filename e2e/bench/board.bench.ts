/**
 * Rendering figures of the appointments board in Chromium: the week calendar with 300
 * appointments and the list with a page of 100. Needs the demo backend and the built front end
 * on their e2e ports (as the Playwright configuration starts them). Prints medians; no thresholds.
 *
 *   npx tsx e2e/bench/board.bench.ts [runs]
 */
import type { Route } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { launchBenchBrowser, median, signInAsOwner, timed } from './benchKit.ts'

const RUNS = Number(process.argv[2] ?? 7)
const WEEK_APPOINTMENTS = 300
const LIST_PAGE = 100
const STATUSES = ['PENDING', 'CONFIRMED', 'COMPLETED', 'CANCELLED', 'DECLINED', 'NO_SHOW']

/** `count` appointments spread over the working hours of the days from `from` to `to`. */
function appointmentsBetween(from: Date, to: Date, count: number, tag: string): unknown[] {
  const days = Math.max(1, Math.round((to.getTime() - from.getTime()) / 86_400_000))
  return Array.from({ length: count }, (_, i) => {
    const day = i % Math.min(days, 6)
    const slot = Math.floor(i / 6) % 40
    const at = new Date(from.getFullYear(), from.getMonth(), from.getDate() + day, 8, slot * 15)
    return {
      id: `${tag}-${i}`,
      status: STATUSES[i % STATUSES.length],
      requestedAt: at.toISOString(),
      confirmedAt: at.toISOString(),
      customer: { id: `c${i % 40}`, fullName: `Khách hàng ${i}`, phone: '0900 000 000' },
      pet: { id: `p${i}`, name: `Bé ${i}`, species: i % 2 ? 'CAT' : 'DOG' },
      services: [{ id: 's1', name: 'Khám tổng quát', price: 150000 }],
    }
  })
}

async function answerAppointments(route: Route): Promise<void> {
  const url = new URL(route.request().url())
  const from = new Date(url.searchParams.get('dateFrom') ?? Date.now())
  const to = new Date(url.searchParams.get('dateTo') ?? Date.now())
  const size = Number(url.searchParams.get('size') ?? 10)
  const calendar = size === 200
  const items = appointmentsBetween(from, calendar ? to : from, calendar ? WEEK_APPOINTMENTS : Math.min(size, LIST_PAGE), url.search)
  await route.fulfill({ json: { items, totalElements: calendar ? items.length : 1000 } })
}

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/appointments', 'appointments-table')
  await page.evaluate((size) => {
    sessionStorage.setItem('filters:v2:appointments', JSON.stringify({ currentPage: 1, pageSize: size }))
  }, LIST_PAGE)
  await page.route(`${DEMO_BACKEND_URL}/api/v1/appointments?*`, answerAppointments)
  await page.reload()
  await page.getByTestId('appointments-table').waitFor()

  // Warm-up: the calendar's chunk and the week view.
  await page.getByRole('tab', { name: 'Lịch' }).click()
  await page.getByRole('button', { name: 'Tuần' }).click()
  await page.waitForFunction(`document.querySelectorAll('.fc-event').length === ${WEEK_APPOINTMENTS}`, undefined, { timeout: 60_000 })
  await page.getByRole('tab', { name: 'Danh sách' }).click()
  await page.getByTestId('appointments-table').waitFor()

  const week: number[] = []
  const list: number[] = []
  for (let run = 0; run < RUNS; run++) {
    week.push(
      await timed(
        page,
        () => page.getByRole('tab', { name: 'Lịch' }).click(),
        `document.querySelectorAll('[data-testid="appointment-calendar"] .fc-event').length === ${WEEK_APPOINTMENTS}`,
      ),
    )
    list.push(
      await timed(
        page,
        () => page.getByRole('tab', { name: 'Danh sách' }).click(),
        `document.querySelectorAll('[data-testid="appointments-table"] [data-testid="row-actions"]').length === ${LIST_PAGE}`,
      ),
    )
  }
  console.log(`board: week calendar with ${WEEK_APPOINTMENTS} appointments ready in ${median(week).toFixed(0)} ms (median of ${RUNS}; runs ${week.map((v) => v.toFixed(0)).join(', ')})`)
  console.log(`board: list page of ${LIST_PAGE} ready in ${median(list).toFixed(0)} ms (median of ${RUNS}; runs ${list.map((v) => v.toFixed(0)).join(', ')})`)
} finally {
  await browser.close()
}
