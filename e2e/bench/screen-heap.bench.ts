/**
 * What each screen leaves behind in Chromium: the JS heap, DOM nodes and event listeners after a
 * forced collection, measured after a warm-up and again after entering and leaving the screen
 * `VISITS` more times (screen → dashboard → screen …, through the sidebar). A screen that releases
 * what it made shows no growth per visit. Needs the demo backend and the built front end on their
 * e2e ports. Prints figures; no thresholds.
 *
 *   npx tsx e2e/bench/screen-heap.bench.ts [runs]   (runs is ignored: one tour of every screen)
 */
import type { CDPSession, Page } from '@playwright/test'
import { launchBenchBrowser, signInAsOwner } from './benchKit.ts'
import { TOUR_SCREENS, clickSidebarLink, screenShown, type TourScreen } from './screenTour.ts'

const WARM_UP = 5
const VISITS = Number(process.env.CLINORA_BENCH_HEAP_VISITS ?? 50)
const home = TOUR_SCREENS[0]!

interface Counters {
  heapBytes: number
  nodes: number
  listeners: number
}

async function go(page: Page, screen: TourScreen): Promise<void> {
  const clicked = await page.evaluate(`(() => { ${clickSidebarLink(screen)} })()`)
  if (clicked !== true) throw new Error(`no sidebar link to ${screen.path}`)
  await page.waitForFunction(`(() => { ${screenShown(screen)} })()`, undefined, { timeout: 10_000 })
}

async function countersAfterCollection(cdp: CDPSession): Promise<Counters> {
  // Twice: objects that the first collection finalises are freed by the second.
  await cdp.send('HeapProfiler.collectGarbage')
  await cdp.send('HeapProfiler.collectGarbage')
  const heap = await cdp.send('Runtime.getHeapUsage')
  const dom = await cdp.send('Memory.getDOMCounters')
  return { heapBytes: heap.usedSize, nodes: dom.nodes, listeners: dom.jsEventListeners }
}

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/', 'layout-sidebar')
  const cdp = await page.context().newCDPSession(page)
  await cdp.send('HeapProfiler.enable')
  console.log(`screen          heap KiB before → after ${VISITS} visits (per visit)   DOM nodes   listeners`)
  for (const screen of TOUR_SCREENS.slice(1)) {
    for (let i = 0; i < WARM_UP; i++) {
      await go(page, screen)
      await go(page, home)
    }
    const before = await countersAfterCollection(cdp)
    for (let i = 0; i < VISITS; i++) {
      await go(page, screen)
      await go(page, home)
    }
    const after = await countersAfterCollection(cdp)
    const kib = (bytes: number): string => (bytes / 1024).toFixed(0)
    const perVisit = (after.heapBytes - before.heapBytes) / 1024 / VISITS
    console.log(
      `${screen.path.padEnd(15)} ${kib(before.heapBytes).padStart(7)} → ${kib(after.heapBytes).padStart(7)} (${perVisit >= 0 ? '+' : ''}${perVisit.toFixed(1)} KiB)` +
        `   ${String(before.nodes).padStart(6)} → ${String(after.nodes).padStart(6)}   ${String(before.listeners).padStart(5)} → ${String(after.listeners).padStart(5)}`,
    )
  }
} finally {
  await browser.close()
}
