/**
 * Figures of the messages screen in Chromium: opening a thread of 2 000 messages (until every
 * message is drawn) and scrolling it from the end to the start (frame times); the engagement
 * chunks' sizes are printed by engagement-chunks.bench.ts. Needs the demo backend and the built
 * front end on their e2e ports (as the Playwright configuration starts them). Prints medians; no
 * thresholds.
 *
 *   npx tsx e2e/bench/messages.bench.ts [runs]
 */
import type { Page, Route } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { launchBenchBrowser, median, signInAsOwner } from './benchKit.ts'

const RUNS = Number(process.argv[2] ?? 7)
const THREAD_LENGTH = 2_000
const LONG_THREAD = 'cust-ab-01'

/** A day's worth of chat every day for weeks: runs of both senders, a card now and then. */
function longThread(customerId: string): unknown[] {
  const start = Date.now() - THREAD_LENGTH * 7 * 60_000
  return Array.from({ length: THREAD_LENGTH }, (_, i) => ({
    id: `bench-${i}`,
    customerId,
    senderType: Math.floor(i / 3) % 2 ? 'PROVIDER' : 'CUSTOMER',
    content: `Tin nhắn số ${i}: bé ăn uống bình thường, hẹn tái khám tuần sau nhé.${i % 5 === 0 ? ' Cảm ơn bác sĩ rất nhiều vì đã chăm sóc bé chu đáo.' : ''}`,
    messageType: 'TEXT',
    recalled: i % 97 === 0,
    createdAt: new Date(start + i * 7 * 60_000).toISOString(),
  }))
}

async function answerLongThread(route: Route): Promise<void> {
  await route.fulfill({ json: longThread(LONG_THREAD) })
}

function percentile(values: number[], p: number): number {
  const sorted = [...values].sort((a, b) => a - b)
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))]!
}

/** Milliseconds from clicking a conversation to every message of its thread being drawn. */
async function openThread(page: Page, name: string, messages: number): Promise<number> {
  await page.evaluate(() => {
    ;(window as unknown as { __benchStart: number }).__benchStart = performance.now()
  })
  await page.getByTestId('conversation-row').filter({ hasText: name }).click()
  await page.waitForFunction(`document.querySelectorAll('[data-testid="chat-message"]').length === ${messages}`, undefined, {
    polling: 'raf',
    timeout: 60_000,
  })
  return page.evaluate(() => performance.now() - (window as unknown as { __benchStart: number }).__benchStart)
}

/**
 * Frame times while the thread scrolls from its end to its start, 300 px a frame. Sent as text, so
 * that the runner's transpiler adds no helpers the page does not have.
 */
const SCROLL_FRAMES = `new Promise((resolve) => {
  const scroller = document.querySelector('[data-testid="chat-scroller"]')
  scroller.scrollTop = scroller.scrollHeight
  const frames = []
  let last = performance.now()
  function step(now) {
    frames.push(now - last)
    last = now
    if (scroller.scrollTop <= 0) return resolve(frames.slice(1))
    scroller.scrollTop -= 300
    requestAnimationFrame(step)
  }
  requestAnimationFrame(step)
})`

async function scrollFrames(page: Page): Promise<number[]> {
  return (await page.evaluate(SCROLL_FRAMES)) as number[]
}

const browser = await launchBenchBrowser()
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 800 }, locale: 'vi-VN' })
  await signInAsOwner(page, '/messages', 'conversation-list')
  await page.route(`${DEMO_BACKEND_URL}/api/v1/chat/conversations/${LONG_THREAD}/messages`, answerLongThread)

  const open: number[] = []
  const frameMedians: number[] = []
  const frameP95s: number[] = []
  for (let run = 0; run <= RUNS; run++) {
    // Another, short thread in between, so that each run draws the long one afresh.
    await page.getByTestId('conversation-row').filter({ hasText: 'Nguyễn Thảo Vy' }).click()
    await page.waitForFunction(`document.querySelectorAll('[data-testid="chat-message"]').length < 10`, undefined, { timeout: 60_000 })
    const opened = await openThread(page, 'Phạm Minh Khoa', THREAD_LENGTH)
    await page.waitForTimeout(400)
    const frames = await scrollFrames(page)
    if (run === 0) continue // warm-up
    open.push(opened)
    frameMedians.push(median(frames))
    frameP95s.push(percentile(frames, 95))
  }
  console.log(`messages: thread of ${THREAD_LENGTH} messages drawn in ${median(open).toFixed(0)} ms (median of ${RUNS}; runs ${open.map((v) => v.toFixed(0)).join(', ')})`)
  console.log(`messages: scrolling it, frame time ${median(frameMedians).toFixed(1)} ms median, ${median(frameP95s).toFixed(1)} ms at the 95th percentile (medians of ${RUNS} runs)`)
} finally {
  await browser.close()
}
