// Sign-in steps and backend switches shared by the browser tests of the session.
import { expect, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from './ports.ts'

export const OWNER = 'lan.nguyen@anbinhvet.vn'
export const OWNER_NAME = 'Nguyễn Thị Lan'

export type BackendTestRoute = 'reset' | 'expire-access-tokens' | 'revoke-refresh-tokens'

export async function backendTestRoute(name: BackendTestRoute, body?: unknown): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/${name}`, {
    method: 'POST',
    ...(body === undefined ? {} : { headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) }),
  })
  expect(response.ok, `POST /__test__/${name}`).toBe(true)
}

/** Chooses a demo account in the stand-in of Google's web sign-in button. */
export async function chooseGoogleAccount(page: Page, email: string): Promise<void> {
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${email}"]`).click()
}

export async function signInFrom(page: Page, path: string, email = OWNER): Promise<void> {
  await page.goto(path)
  await page.waitForURL((url) => url.pathname === '/login')
  await chooseGoogleAccount(page, email)
  await expect(page.getByTestId('layout-sidebar')).toBeVisible()
}

export async function storedValue(page: Page, key: string): Promise<string | null> {
  return page.evaluate((name) => localStorage.getItem(name), key)
}

export function isApiCall(url: string, path: string): boolean {
  return url.startsWith(`${DEMO_BACKEND_URL}/api/`) && new URL(url).pathname === path
}
