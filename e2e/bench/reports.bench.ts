/**
 * Rendering figures of the reports screen in Chromium over a busy half-year: the demo backend is
 * filled with 5 000 appointments in the report window, then the screen is opened from the menu
 * until its charts and tables stand. Also prints the size of the reports chunk in frontend/dist.
 * Needs the demo backend (with its test routes) and the built front end on their e2e ports.
 * Prints medians; no thresholds.
 *
 *   npx tsx e2e/bench/reports.bench.ts [runs]
 */
import { readdirSync, readFileSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { gzipSync } from 'node:zlib'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { launchBenchBrowser, median, signInAsOwner, timed } from './benchKit.ts'

const RUNS = Number(process.argv[2] ?? 7)
const APPOINTMENTS = 5_000
const ASSETS = fileURLToPath(new URL('../../frontend/dist/assets/', import.meta.url))

/** Everything the reports screen stands on: six bars in each chart and the commission table filled. */
const REPORTS_READY = `(() => {
  const bars = (card) => document.querySelectorAll('[data-testid="' + card + '"] li[data-month]').length
  return bars('revenue-card') === 6 && bars('profit-card') === 6 && bars('commission-card') === 6
    && document.querySelectorAll('[data-testid="commission-table"] tbody tr').length > 0
    && document.querySelector('[data-testid="at-risk-card"] [role="status"]') === null
})()`

async function backendTestRoute(path: string, body?: unknown): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/${path}`, {
    method: 'POST',
    ...(body === undefined ? {} : { headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) }),
  })
  if (!response.ok) throw new Error(`POST /__test__/${path}: ${response.status} ${await response.text()}`)
}

const kib = (bytes: number) => `${(bytes / 1024).toFixed(1)} KiB`

/** The reports page's own chunk, and with the chunks it imports that the entry does not already carry. */
function printChunkSizes(): void {
  const files = readdirSync(ASSETS)
  const chunk = files.find((name) => /^ReportsPage-.*\.js$/.test(name))
  if (chunk === undefined) {
    console.log('reports: no ReportsPage chunk in frontend/dist (build the front end first)')
    return
  }
  const seen = new Set<string>()
  const visit = (name: string): void => {
    if (seen.has(name) || name.startsWith('index-')) return
    seen.add(name)
    const code = readFileSync(`${ASSETS}${name}`, 'utf8')
    for (const match of code.matchAll(/from\s*"\.\/([^"]+\.js)"/g)) visit(match[1]!)
  }
  visit(chunk)
  const size = (names: Iterable<string>) => {
    const code = Buffer.concat([...names].map((name) => readFileSync(`${ASSETS}${name}`)))
    return { raw: code.length, gzip: gzipSync(code, { level: 9 }).length }
  }
  const own = size([chunk])
  const all = size(seen)
  console.log(`reports: chunk ${chunk}: ${own.raw} bytes (${kib(own.raw)}), ${own.gzip} bytes gzip (${kib(own.gzip)})`)
  console.log(`reports: with the ${seen.size - 1} shared chunks it loads beyond the entry: ${all.raw} bytes, ${all.gzip} bytes gzip`)
}

printChunkSizes()

await backendTestRoute('reset')
await backendTestRoute('report-volume', { appointments: APPOINTMENTS })
const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/reviews', 'reviews-table', { reset: false })
  const sidebar = page.getByTestId('layout-sidebar')
  const openReports = () => sidebar.getByRole('link', { name: 'Báo cáo' }).click()
  const leaveReports = async () => {
    await sidebar.getByRole('link', { name: 'Đánh giá' }).click()
    await page.getByTestId('reviews-table').waitFor()
  }

  // Warm-up: the reports chunk and the backend's first computation.
  await openReports()
  await page.waitForFunction(REPORTS_READY, undefined, { timeout: 60_000 })
  await leaveReports()

  const runs: number[] = []
  for (let run = 0; run < RUNS; run++) {
    runs.push(await timed(page, openReports, REPORTS_READY))
    await leaveReports()
  }
  console.log(
    `reports: screen over six months of ${APPOINTMENTS} added appointments ready in ${median(runs).toFixed(0)} ms (median of ${RUNS}; runs ${runs.map((v) => v.toFixed(0)).join(', ')})`,
  )
} finally {
  await browser.close()
  await backendTestRoute('reset').catch(() => undefined)
}
