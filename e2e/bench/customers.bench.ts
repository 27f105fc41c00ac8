/**
 * Rendering figure of the customers list in Chromium: a page of 100 customers, from choosing a
 * status filter to the 100th row on screen. Needs the demo backend and the built front end on
 * their e2e ports (as the Playwright configuration starts them). Prints the median; no thresholds.
 *
 *   npx tsx e2e/bench/customers.bench.ts [runs]
 */
import type { Route } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { launchBenchBrowser, median, signInAsOwner, timed } from './benchKit.ts'

const RUNS = Number(process.argv[2] ?? 7)
const LIST_PAGE = 100
const SPECIES = ['DOG', 'CAT', 'BIRD', 'RABBIT', 'FISH']

let answers = 0

/** A page of `size` customers, each named after the answer it belongs to. */
function customersPage(size: number, answer: number): unknown {
  const items = Array.from({ length: size }, (_, i) => ({
    id: `bench-${answer}-${i}`,
    fullName: `Khách hàng Nguyễn Văn ${answer}-${i}`,
    phone: `09${String(10_000_000 + i).slice(0, 8)}`,
    email: i % 4 === 0 ? null : `khach.${answer}.${i}@gmail.com`,
    avatarUrl: null,
    status: i % 3 === 0 ? 'UNCLAIMED' : 'ACTIVE',
    petsCount: (i % 3) + 1,
    visitsCount: i % 11,
    pets: Array.from({ length: (i % 3) + 1 }, (_, p) => ({ id: `bench-pet-${i}-${p}`, name: `Bé ${p}`, species: SPECIES[(i + p) % SPECIES.length] })),
  }))
  return { items, totalElements: 1000 }
}

async function answerCustomers(route: Route): Promise<void> {
  const size = Number(new URL(route.request().url()).searchParams.get('size') ?? 10)
  answers += 1
  await route.fulfill({ json: customersPage(Math.min(size, LIST_PAGE), answers) })
}

/** True in the page once the answer `answer` fills all rows. */
function pageShown(answer: number): string {
  const names = '[data-testid="customers-table"] [data-testid="cell-customer-name"]'
  return `(() => { const rows = document.querySelectorAll('${names}'); return rows.length === ${LIST_PAGE} && rows[${LIST_PAGE - 1}].textContent.endsWith('${answer}-${LIST_PAGE - 1}') })()`
}

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/customers', 'customers-table')
  await page.evaluate((size) => {
    sessionStorage.setItem('filters:v2:customers', JSON.stringify({ currentPage: 1, pageSize: size, filterKeyword: '', filterStatus: '' }))
  }, LIST_PAGE)
  await page.route(`${DEMO_BACKEND_URL}/api/v1/provider/customers?*`, answerCustomers)
  await page.reload()
  await page.waitForFunction(pageShown(answers === 0 ? 1 : answers), undefined, { timeout: 60_000 })

  const status = page.getByLabel('Trạng thái', { exact: true })
  const choices = ['Chưa kích hoạt', 'Tất cả']
  const list: number[] = []
  // The first change only warms up (chunks, compiled code) and is not counted.
  for (let run = -1; run < RUNS; run++) {
    await status.click()
    // Alternates away from the current choice ("Tất cả" at first), so every pick loads.
    const option = page.getByRole('option', { name: choices[(run + 1) % 2], exact: true })
    await option.waitFor()
    const next = answers + 1
    const ms = await timed(page, () => option.click(), pageShown(next))
    if (run >= 0) list.push(ms)
  }
  console.log(`customers: list page of ${LIST_PAGE} ready in ${median(list).toFixed(0)} ms (median of ${RUNS}; runs ${list.map((v) => v.toFixed(0)).join(', ')})`)
} finally {
  await browser.close()
}
