/**
 * What the screen benches share: the browser they run in, signing in as the clinic's owner through
 * the demo backend's sign-in stand-in, timing an action until a condition holds in the page, and
 * the statistics they print.
 */
import { chromium, type Browser, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL, WEB_URL } from '../support/ports.ts'

export const OWNER = 'lan.nguyen@anbinhvet.vn'

/** Debian's Chromium with the flags the e2e tests use. */
export function launchBenchBrowser(): Promise<Browser> {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  })
}

export interface SignInOptions {
  /** Resets the demo backend's data first; off when the bench seeded its volume beforehand. @default true */
  reset?: boolean
}

/** Opens `path`, signs in as the owner and waits for the element with `readyTestId`. */
export async function signInAsOwner(page: Page, path: string, readyTestId: string, options: SignInOptions = {}): Promise<void> {
  if (options.reset ?? true) await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' }).catch(() => undefined)
  await page.goto(`${WEB_URL}${path}`)
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${OWNER}"]`).click()
  await page.getByTestId(readyTestId).waitFor()
}

/** Milliseconds from `act` to the moment `done` holds in the page (checked on every frame). */
export async function timed(page: Page, act: () => Promise<void>, done: string): Promise<number> {
  await page.evaluate(() => {
    ;(window as unknown as { __benchStart: number }).__benchStart = performance.now()
  })
  await act()
  await page.waitForFunction(done, undefined, { polling: 'raf', timeout: 60_000 })
  return page.evaluate(() => performance.now() - (window as unknown as { __benchStart: number }).__benchStart)
}

export function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b)
  const middle = Math.floor(sorted.length / 2)
  return sorted.length % 2 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2
}
