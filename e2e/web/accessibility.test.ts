/**
 * Accessibility gate: axe-core checks every screen of the route table, signed
 * out and signed in, at 1280 × 800. No serious or critical finding may remain.
 * A new screen joins the gate by being added to the route table; one that
 * needs a real record to show names it in SAMPLE_PARAMS.
 */
import { expect, test, type Page } from '@playwright/test'
import { ROUTE_TABLE, type AppRouteName } from '../../frontend/core/router/routeTable.ts'
import { appointmentIdOf } from '../../demo-backend/src/seed/appointments.ts'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { DEMO_BACKEND_URL } from '../support/ports.ts'

const OWNER = 'lan.nguyen@anbinhvet.vn'

/** Path parameters of the screens that show one record; anything else gets `sample`. */
const SAMPLE_PARAMS: Partial<Record<AppRouteName, Record<string, string>>> = {
  'invite-token': { token: 'inv-unknown' },
  // A completed visit with a record, staff and a receipt.
  'appointments-id': { id: appointmentIdOf('ab-p1-1') },
  'appointments-id-receipt': { id: appointmentIdOf('ab-p1-1') },
  // An unclaimed walk-in customer: the claim action, the pet's tiles and both histories.
  'customers-id': { id: 'cust-ab-05' },
  // A record of two visits with medicines, purchases and photos.
  'records-id': { id: 'rec-ab-004' },
  'records-id-edit': { id: 'rec-ab-004' },
}

/** A path that matches no screen: the not-found view is checked too. */
const NOT_FOUND_PATH = '/khong-co-trang-nay'

function concretePath(name: AppRouteName, path: string): string {
  const params = SAMPLE_PARAMS[name] ?? {}
  return path.replace(/:(\w+)/g, (_match, param: string) => encodeURIComponent(params[param] ?? 'sample'))
}

const SCREENS = [
  ...ROUTE_TABLE.map((route) => ({ name: route.name as string, path: concretePath(route.name, route.path) })),
  { name: 'not-found', path: NOT_FOUND_PATH },
]

test.use({ viewport: { width: 1280, height: 800 } })

test.beforeEach(async () => {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' })
  expect(response.ok).toBe(true)
})

/** Waits until no request is in flight; the scan itself waits for running transitions to end. */
async function settle(page: Page): Promise<void> {
  await page.waitForLoadState('networkidle')
}

test('signed out: every screen (or the sign-in page it leads to) has no serious or critical finding', async ({ page }) => {
  test.setTimeout(SCREENS.length * 15_000)
  const findings: string[] = []
  for (const screen of SCREENS) {
    await page.goto(screen.path)
    await settle(page)
    for (const finding of await blockingAxeFindings(page)) findings.push(`${screen.path} → ${new URL(page.url()).pathname}: ${finding}`)
  }
  expect(findings).toEqual([])
})

test('signed in: every screen has no serious or critical finding', async ({ page }) => {
  test.setTimeout(SCREENS.length * 15_000 + 30_000)
  await page.goto('/login')
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${OWNER}"]`).click()
  await expect(page.getByTestId('layout-sidebar')).toBeVisible()
  // The sign-in snackbar has gone before the first check.
  await expect(page.getByText('Đăng nhập thành công!')).toBeHidden({ timeout: 10_000 })

  const findings: string[] = []
  for (const screen of SCREENS) {
    await page.goto(screen.path)
    await settle(page)
    for (const finding of await blockingAxeFindings(page)) findings.push(`${screen.path} → ${new URL(page.url()).pathname}: ${finding}`)
  }

  // The board's second face: the week calendar with its events, and an event's popover.
  await page.goto('/appointments')
  await page.getByRole('tab', { name: 'Lịch' }).click()
  await page.getByRole('button', { name: 'Tuần' }).click()
  await expect(page.locator('.fc-event').first()).toBeVisible()
  await settle(page)
  for (const finding of await blockingAxeFindings(page)) findings.push(`/appointments (week calendar): ${finding}`)
  await page.locator('.fc-event').first().click()
  await settle(page)
  for (const finding of await blockingAxeFindings(page)) findings.push(`/appointments (event popover): ${finding}`)
  expect(findings).toEqual([])
})
