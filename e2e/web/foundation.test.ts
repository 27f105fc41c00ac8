import { expect, test, type Page } from '@playwright/test'

/** Keeps the page off the internet: requests to other hosts are recorded and refused. */
async function recordOutsideRequests(page: Page): Promise<string[]> {
  const outside: string[] = []
  await page.route(
    (url) => url.hostname !== '127.0.0.1' && url.hostname !== 'localhost',
    (route) => {
      outside.push(route.request().url())
      return route.abort()
    },
  )
  return outside
}

test.describe('front-end foundation', () => {
  test('a signed-out deep link lands on the sign-in page with the link to come back to', async ({ page }) => {
    await recordOutsideRequests(page)
    await page.goto('/customers/42?tab=pets&sort=name')
    await page.waitForURL((url) => url.pathname === '/login')
    const url = new URL(page.url())
    expect(url.searchParams.get('redirect')).toBe('/customers/42?tab=pets&sort=name')
    await expect(page).toHaveTitle('Clinora')
  })

  test('an unknown path asks for sign-in first, then shows the not-found view with the path', async ({ page }) => {
    await recordOutsideRequests(page)
    await page.goto('/khong-ton-tai/abc')
    await page.waitForURL((url) => url.pathname === '/login')
    expect(new URL(page.url()).searchParams.get('redirect')).toBe('/khong-ton-tai/abc')

    await page.getByTestId('gsi-button').click()
    await page.locator('button[data-email="lan.nguyen@anbinhvet.vn"]').click()
    await expect(page.getByText('Page not found: /khong-ton-tai/abc')).toBeVisible()
    await expect(page.getByText('404', { exact: true })).toBeVisible()
    await expect(page).toHaveTitle('404 - Page not found: /khong-ton-tai/abc | Clinora')
    expect(new URL(page.url()).pathname).toBe('/khong-ton-tai/abc')

    await page.getByRole('link', { name: 'Go back home' }).click()
    await page.waitForURL((url) => url.pathname === '/')
    await expect(page.getByTestId('page-title')).toHaveText('Tổng quan')
    await expect(page).toHaveTitle('Clinora')
  })

  test('with no analytics id no analytics script is requested', async ({ page }) => {
    const outside = await recordOutsideRequests(page)
    await page.goto('/login')
    const measurementId = await page.evaluate(
      () => (window as unknown as { __CLINORA_CONFIG__: { public: { ga4MeasurementId: string } } }).__CLINORA_CONFIG__.public.ga4MeasurementId,
    )
    expect(measurementId, 'this build must have analytics switched off').toBe('')
    await page.goto('/records/new')
    await page.waitForURL((url) => url.pathname === '/login')
    await page.waitForLoadState('networkidle')
    expect(outside.filter((u) => u.includes('googletagmanager'))).toEqual([])
    expect(await page.evaluate(() => 'dataLayer' in window)).toBe(false)
  })
})
