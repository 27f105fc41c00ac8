/**
 * What each screen leaves behind in Chromium: the JS heap, DOM nodes and event listeners after a
 * forced collection, measured after a warm-up and again after entering and leaving the screen
 * `VISITS` more times (screen → dashboard → screen …, through the sidebar). A screen that releases
 * what it made shows no growth per visit. The JS heap also holds the code V8 compiles and
 * recompiles as the functions warm up, which grows with every visit for a while without anything
 * being kept; the "objects" column counts the script's objects alone (a heap snapshot without
 * compiled code, bytecode, feedback and the page's native objects), which is what a screen that
 * keeps something behind makes grow. Needs the demo backend and the built front end on their e2e
 * ports. Prints figures; no thresholds.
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
  /** The heap snapshot's script objects: everything but compiled code and native objects. */
  objectBytes: number
  nodes: number
  listeners: number
}

/** Snapshot node types that are not the script's own objects. */
const NOT_OBJECTS = new Set(['code', 'native', 'synthetic'])

interface HeapSnapshot {
  snapshot: { meta: { node_fields: string[]; node_types: [string[], ...unknown[]] } }
  nodes: number[]
}

async function objectBytes(cdp: CDPSession): Promise<number> {
  const chunks: string[] = []
  const collect = ({ chunk }: { chunk: string }): void => {
    chunks.push(chunk)
  }
  cdp.on('HeapProfiler.addHeapSnapshotChunk', collect)
  try {
    await cdp.send('HeapProfiler.takeHeapSnapshot', { reportProgress: false })
  } finally {
    cdp.off('HeapProfiler.addHeapSnapshotChunk', collect)
  }
  const heap = JSON.parse(chunks.join('')) as HeapSnapshot
  const fields = heap.snapshot.meta.node_fields
  const types = heap.snapshot.meta.node_types[0]
  const typeAt = fields.indexOf('type')
  const sizeAt = fields.indexOf('self_size')
  let bytes = 0
  for (let at = 0; at < heap.nodes.length; at += fields.length) {
    if (!NOT_OBJECTS.has(types[heap.nodes[at + typeAt]!]!)) bytes += heap.nodes[at + sizeAt]!
  }
  return bytes
}

async function go(page: Page, screen: TourScreen): Promise<void> {
  const clicked = await page.evaluate(`(() => { ${clickSidebarLink(screen)} })()`)
  if (clicked !== true) throw new Error(`no sidebar link to ${screen.path}`)
  await page.waitForFunction(`(() => { ${screenShown(screen)} })()`, undefined, { timeout: 10_000 })
}

/**
 * Waits until the page's DOM node count holds still for a moment (at most a few seconds): the
 * dashboard shows its root before its data arrives, and a count taken in between would credit the
 * next screen with the dashboard's rows.
 */
async function settled(cdp: CDPSession): Promise<void> {
  let previous = -1
  for (let round = 0; round < 20; round++) {
    const { nodes } = await cdp.send('Memory.getDOMCounters')
    if (nodes === previous) return
    previous = nodes
    await new Promise((resolve) => setTimeout(resolve, 250))
  }
}

async function countersAfterCollection(cdp: CDPSession): Promise<Counters> {
  await settled(cdp)
  // Twice: objects that the first collection finalises are freed by the second.
  await cdp.send('HeapProfiler.collectGarbage')
  await cdp.send('HeapProfiler.collectGarbage')
  const heap = await cdp.send('Runtime.getHeapUsage')
  const dom = await cdp.send('Memory.getDOMCounters')
  return { heapBytes: heap.usedSize, objectBytes: await objectBytes(cdp), nodes: dom.nodes, listeners: dom.jsEventListeners }
}

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/', 'layout-sidebar')
  const cdp = await page.context().newCDPSession(page)
  await cdp.send('HeapProfiler.enable')
  console.log(
    `screen          heap KiB before → after ${VISITS} visits (per visit)   objects KiB before → after (per visit)   DOM nodes   listeners`,
  )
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
    const perVisit = (from: number, to: number): string => {
      const growth = (to - from) / 1024 / VISITS
      return `(${growth >= 0 ? '+' : ''}${growth.toFixed(1)} KiB)`.padEnd(13)
    }
    console.log(
      `${screen.path.padEnd(15)} ${kib(before.heapBytes).padStart(7)} → ${kib(after.heapBytes).padStart(7)} ${perVisit(before.heapBytes, after.heapBytes)}` +
        `                 ${kib(before.objectBytes).padStart(7)} → ${kib(after.objectBytes).padStart(7)} ${perVisit(before.objectBytes, after.objectBytes)}` +
        `   ${String(before.nodes).padStart(6)} → ${String(after.nodes).padStart(6)}   ${String(before.listeners).padStart(5)} → ${String(after.listeners).padStart(5)}`,
    )
  }
} finally {
  await browser.close()
}
