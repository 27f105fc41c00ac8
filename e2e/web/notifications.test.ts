import { mkdirSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { DEMO_BACKEND_URL } from '../support/ports.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const OWNER = 'lan.nguyen@anbinhvet.vn'
const XSS = '<img src=x onerror=alert(1)>'

async function testRoute(path: string, body: unknown = {}): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  })
  expect(response.ok, path).toBe(true)
}

test.beforeEach(async () => {
  await testRoute('reset')
})

async function signIn(page: Page): Promise<void> {
  await page.goto('/reviews')
  await page.waitForURL((url) => url.pathname === '/login')
  const account = page.locator(`button[data-email="${OWNER}"]`)
  await expect(async () => {
    await page.getByTestId('gsi-button').click()
    await expect(account).toBeVisible({ timeout: 3_000 })
  }).toPass({ timeout: 60_000 })
  await account.click()
  await page.waitForURL((url) => url.pathname === '/reviews')
}

const bell = (page: Page): Locator => page.getByRole('button', { name: 'Thông báo' })
const badge = (page: Page): Locator => page.getByTestId('notification-badge')
const panel = (page: Page): Locator => page.getByTestId('notification-panel')
const entry = (page: Page, title: string): Locator => page.getByTestId('notification-entry').filter({ hasText: title })

test.describe('notification bell', () => {
  test('counts unread notifications, opens, follows an entry and marks read', async ({ page }) => {
    await signIn(page)
    await expect(badge(page)).toHaveText('4')

    await bell(page).click()
    await expect(panel(page)).toBeVisible()
    await expect(entry(page, 'Lịch hẹn mới')).toHaveAttribute('data-read', 'false')
    expect(await blockingAxeFindings(page, '[data-testid="notification-panel"]')).toEqual([])
    mkdirSync(ARTIFACTS, { recursive: true })
    await page.screenshot({ path: `${ARTIFACTS}notifications.png` })

    // An automated check has no target: it is marked read and the panel stays.
    await entry(page, 'Kiểm tra tự động').click()
    await expect(entry(page, 'Kiểm tra tự động')).toHaveAttribute('data-read', 'true')
    await expect(badge(page)).toHaveText('3')
    await expect(panel(page)).toBeVisible()

    await entry(page, 'Lịch hẹn mới').click()
    await page.waitForURL((url) => /^\/appointments\/[^/]+$/.test(url.pathname))
    await expect(panel(page)).toHaveCount(0)
    await expect(badge(page)).toHaveText('2')

    await bell(page).click()
    await page.getByRole('button', { name: 'Đánh dấu đã đọc tất cả' }).click()
    await expect(badge(page)).toHaveCount(0)
    await expect(page.getByTestId('notification-entry').and(page.locator('[data-read="false"]'))).toHaveCount(0)
    await expect(page.getByRole('button', { name: 'Đánh dấu đã đọc tất cả' })).toHaveCount(0)
  })

  test('a new notification raises the count at the next poll and shows its text as text', async ({ page }) => {
    const dialogs: string[] = []
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message())
      void dialog.dismiss()
    })
    await signIn(page)
    await expect(badge(page)).toHaveText('4')
    await testRoute('notifications', { providerId: 'prov-an-binh', type: 'CHAT', title: XSS, content: XSS })
    await expect(badge(page)).toHaveText('5', { timeout: 25_000 })

    await bell(page).click()
    await expect(entry(page, XSS)).toBeVisible()
    await expect(panel(page).locator('img[src="x"]')).toHaveCount(0)
    await entry(page, XSS).click()
    await page.waitForURL((url) => url.pathname === '/messages')
    expect(dialogs).toEqual([])
  })

  test('says when the list cannot be loaded, keeps the badge, and loads it again on request', async ({ page }) => {
    await signIn(page)
    await expect(badge(page)).toHaveText('4')
    const isList = (url: URL) => url.pathname === '/api/v1/notifications'
    await page.route(isList, (route) =>
      route.fulfill({ status: 500, contentType: 'application/json', body: JSON.stringify({ message: 'Internal error' }) }),
    )

    await bell(page).click()
    const failure = panel(page).getByRole('alert')
    await expect(failure).toHaveText(/Không tải được danh sách thông báo/)
    await expect(panel(page).getByText('Chưa có thông báo nào')).toHaveCount(0)
    await expect(badge(page)).toHaveText('4')
    expect(await blockingAxeFindings(page, '[data-testid="notification-panel"]')).toEqual([])

    await page.unroute(isList)
    await failure.getByRole('button', { name: 'Thử lại' }).click()
    await expect(entry(page, 'Lịch hẹn mới')).toBeVisible()
    await expect(failure).toHaveCount(0)
  })

  test('works by keyboard alone', async ({ page }) => {
    await signIn(page)
    await bell(page).focus()
    await page.keyboard.press('Enter')
    await expect(panel(page)).toBeFocused()
    // The first opening loads the list; a later one shows the last list at once while it reloads.
    await expect(page.getByTestId('notification-entry').first()).toBeVisible()
    await page.keyboard.press('Tab')
    await expect(page.getByRole('button', { name: 'Đánh dấu đã đọc tất cả' })).toBeFocused()
    await page.keyboard.press('Tab')
    await expect(page.getByTestId('notification-entry').first()).toBeFocused()
    await page.keyboard.press('Escape')
    await expect(panel(page)).toHaveCount(0)
    await expect(bell(page)).toBeFocused()

    await page.keyboard.press('Enter')
    // The panel takes the focus once it is open; keys pressed before that go to the page.
    await expect(panel(page)).toBeFocused()
    await page.keyboard.press('Tab')
    await page.keyboard.press('Tab')
    await expect(page.getByTestId('notification-entry').first()).toBeFocused()
    await page.keyboard.press('Enter')
    await page.waitForURL((url) => /^\/appointments\/[^/]+$/.test(url.pathname))
    await expect(badge(page)).toHaveText('3')
  })
})

test.describe('push toasts', () => {
  test('a push toast is drawn above an open popup', async ({ page }) => {
    await signIn(page)
    await page.goto('/customers')
    await page.getByRole('button', { name: 'Tạo khách hàng' }).click()
    await expect(page.getByRole('dialog', { name: 'Thêm khách hàng mới' })).toBeVisible()
    // A toast tile placed in the toasts' layer, as a foreground push message would place it.
    const onTop = await page.evaluate(() => {
      const layer = document.querySelector('[data-testid="push-toasts"]')!
      const tile = document.createElement('div')
      tile.style.cssText = 'pointer-events:auto;height:48px;background:white'
      layer.append(tile)
      const box = tile.getBoundingClientRect()
      const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2)
      tile.remove()
      return hit === tile
    })
    expect(onTop).toBe(true)
  })
})
