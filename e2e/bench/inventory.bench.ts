/**
 * Rendering figure of the inventory screen in Chromium: 500 items with 2 000 batches between
 * them, seeded into the demo backend (which computes stock, nearest expiry and warnings from
 * the batches on every list request). Needs the demo backend with test routes and the built
 * front end on their e2e ports (as the Playwright configuration starts them). Prints medians;
 * no thresholds.
 *
 *   npx tsx e2e/bench/inventory.bench.ts [runs]
 */
import type { Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { launchBenchBrowser, median, signInAsOwner, timed } from './benchKit.ts'

const RUNS = Number(process.argv[2] ?? 7)
const ITEMS = 500
const BATCHES = 2000

async function post(path: string, body?: unknown): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}${path}`, {
    method: 'POST',
    ...(body === undefined ? {} : { headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) }),
  })
  if (!response.ok) throw new Error(`POST ${path}: ${response.status} ${await response.text()}`)
}

/** Duration of the latest items request the page made, from its resource timing. */
async function itemsRequestTime(page: Page): Promise<number> {
  return page.evaluate(() => {
    const entries = performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('/api/v1/inventory/items'))
    return entries.at(-1)?.duration ?? Number.NaN
  })
}

const ROWS_READY = `document.querySelectorAll('[data-testid="inventory-table"] [data-testid="inventory-row"]').length >= ${ITEMS}`

await post('/__test__/reset')
await post('/__test__/seed-inventory', { items: ITEMS, batches: BATCHES })

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/services', 'services-table', { reset: false })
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
