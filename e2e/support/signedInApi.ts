import { expect, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from './ports.ts'

export const OWNER_EMAIL = 'lan.nguyen@anbinhvet.vn'

/** Returns the demo backend to its seed. */
export async function resetDemoBackend(): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' })
  expect(response.ok).toBe(true)
}

/** Signs in through the stand-in of Google's web button, starting from `path`, and waits for the layout. */
export async function signInFrom(page: Page, path: string, email = OWNER_EMAIL): Promise<void> {
  await page.goto(path)
  await page.waitForURL((url) => url.pathname === '/login')
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${email}"]`).click()
  await page.waitForURL((url) => url.pathname !== '/login')
}

/** Calls the demo backend as the user signed in on `page`: its token and current clinic. */
export async function backendCall<T>(page: Page, method: string, path: string, body?: unknown): Promise<T> {
  const { token, providerId } = await page.evaluate(() => ({
    token: localStorage.getItem('auth_token'),
    providerId: localStorage.getItem('current_provider_id'),
  }))
  const response = await fetch(`${DEMO_BACKEND_URL}${path}`, {
    method,
    headers: {
      Authorization: `Bearer ${token ?? ''}`,
      'X-Provider-Id': providerId ?? '',
      ...(body === undefined ? {} : { 'Content-Type': 'application/json' }),
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  expect(response.ok, `${method} ${path}: ${response.status}`).toBe(true)
  // A 204, or any answer without a body, has nothing to read.
  const text = await response.text()
  return (text === '' ? undefined : JSON.parse(text)) as T
}

export const backendGet = <T>(page: Page, path: string): Promise<T> => backendCall<T>(page, 'GET', path)

/** Start and end of the browser's local day `offset` days from today, as ISO instants. */
export async function localDayRange(page: Page, offsetFrom: number, offsetTo = 0): Promise<{ dateFrom: string; dateTo: string }> {
  return page.evaluate(
    ([from, to]) => {
      const now = new Date()
      const start = new Date(now.getFullYear(), now.getMonth(), now.getDate() + from, 0, 0, 0, 0)
      const end = new Date(now.getFullYear(), now.getMonth(), now.getDate() + to, 23, 59, 59, 999)
      return { dateFrom: start.toISOString(), dateTo: end.toISOString() }
    },
    [offsetFrom, offsetTo] as const,
  )
}
