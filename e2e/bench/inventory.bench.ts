/**
 * Rendering figure of the inventory screen in Chromium: 500 items with 2 000 batches between
 * them, seeded into the demo backend (which computes stock, nearest expiry and warnings from
 * the batches on every list request). Needs the demo backend with test routes and the built
 * front end on their e2e ports (as the Playwright configuration starts them). Prints medians;
 * no thresholds.
 *
 *   npx tsx e2e/bench/inventory.bench.ts [runs]
 */
import { chromium, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL, WEB_URL } from '../support/ports.ts'

const RUNS = Number(process.argv[2] ?? 7)
const ITEMS = 500
const BATCHES = 2000
const OWNER = 'lan.nguyen@anbinhvet.vn'

async function post(path: string, body?: unknown): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}${path}`, {
    method: 'POST',
    ...(body === undefined ? {} : { headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) }),
  })
  if (!response.ok) throw new Error(`POST ${path}: ${response.status} ${await response.text()}`)
}

async function signIn(page: Page): Promise<void> {
  await page.goto(`${WEB_URL}/services`)
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${OWNER}"]`).click()
  await page.getByTestId('services-table').waitFor()
}

/** Milliseconds from `act` to the moment `done` holds in the page (checked on every frame). */
async function timed(page: Page, act: () => Promise<void>, done: string): Promise<number> {
  await page.evaluate(() => {
    ;(window as unknown as { __benchStart: number }).__benchStart = performance.now()
  })
  await act()
  await page.waitForFunction(done, undefined, { polling: 'raf', timeout: 60_000 })
  return page.evaluate(() => performance.now() - (window as unknown as { __benchStart: number }).__benchStart)
}

/** Duration of the latest items request the page made, from its resource timing. */
async function itemsRequestTime(page: Page): Promise<number> {
  return page.evaluate(() => {
    const entries = performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('/api/v1/inventory/items'))
    return entries.at(-1)?.duration ?? Number.NaN
  })
}

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b)
  const middle = Math.floor(sorted.length / 2)
  return sorted.length % 2 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2
}

const ROWS_READY = `document.querySelectorAll('[data-testid="inventory-table"] [data-testid="inventory-row"]').length >= ${ITEMS}`

await post('/__test__/reset')
await post('/__test__/seed-inventory', { items: ITEMS, batches: BATCHES })

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
})
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signIn(page)
  const toInventory = () => page.getByRole('link', { name: 'Kho vật tư' }).click()
  const toServices = async () => {
    await page.getByRole('link', { name: 'Cài đặt dịch vụ' }).click()
    await page.getByTestId('services-table').waitFor()
  }

  // Warm-up: the screen's chunk and the first list.
  await toInventory()
  await page.waitForFunction(ROWS_READY, undefined, { timeout: 60_000 })

  const runs: number[] = []
  const requests: number[] = []
  for (let run = 0; run < RUNS; run++) {
    await toServices()
    await page.evaluate(() => performance.clearResourceTimings())
    runs.push(await timed(page, toInventory, ROWS_READY))
    requests.push(await itemsRequestTime(page))
  }
  const list = (values: number[]) => values.map((v) => v.toFixed(0)).join(', ')
  console.log(`inventory: ${ITEMS} items with ${BATCHES} batches ready in ${median(runs).toFixed(0)} ms (median of ${RUNS}; runs ${list(runs)})`)
  console.log(`inventory: of which the items request took ${median(requests).toFixed(0)} ms (median of ${RUNS}; runs ${list(requests)})`)
} finally {
  await browser.close()
  await post('/__test__/reset').catch(() => undefined)
}
