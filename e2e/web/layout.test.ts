import { fileURLToPath } from 'node:url'
import { expect, test, type Page, type Request } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const OWNER = 'lan.nguyen@anbinhvet.vn'
const VET = 'minh.tran@anbinhvet.vn'

test.beforeEach(async () => {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' })
  expect(response.ok).toBe(true)
})

/** Signs in through the stand-in of Google's web button, starting from `path`. */
async function signInFrom(page: Page, path: string, email = OWNER): Promise<void> {
  await page.goto(path)
  await page.waitForURL((url) => url.pathname === '/login')
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${email}"]`).click()
  await expect(page.getByTestId('layout-sidebar')).toBeVisible()
}

function recordApiRequests(page: Page): Request[] {
  const requests: Request[] = []
  page.on('request', (request) => {
    if (request.url().startsWith(`${DEMO_BACKEND_URL}/api/`)) requests.push(request)
  })
  return requests
}

/** Marks the current document so that a reload can be told apart from in-page changes. */
async function markDocument(page: Page): Promise<void> {
  await page.evaluate(() => {
    ;(window as unknown as { __sameDocument: boolean }).__sameDocument = true
  })
}

async function isSameDocument(page: Page): Promise<boolean> {
  return page.evaluate(() => (window as unknown as { __sameDocument?: boolean }).__sameDocument === true)
}

test.describe('main layout', () => {
  test('the sidebar lists the screens, marks the current one and titles the page', async ({ page }) => {
    await signInFrom(page, '/records/new')
    const sidebar = page.getByTestId('layout-sidebar')
    await expect(sidebar.getByRole('link')).toHaveText([
      'Tổng quan',
      'Lịch hẹn',
      'Nhắc lịch',
      'Khách hàng & Thú cưng',
      'Tra cứu bệnh án',
      'Tin nhắn',
      'Đánh giá',
      'Cẩm nang',
      'Cài đặt dịch vụ',
      'Kho vật tư',
      'Báo cáo',
      'Cài đặt phòng khám',
    ])
    await expect(page.getByTestId('page-title')).toHaveText('Tra cứu bệnh án')
    await expect(sidebar.locator('a[data-current="true"]')).toHaveText(['Tra cứu bệnh án'])

    await sidebar.getByRole('link', { name: 'Lịch hẹn' }).click()
    await page.waitForURL((url) => url.pathname === '/appointments')
    await expect(page.getByTestId('page-title')).toHaveText('Lịch hẹn')

    await page.getByTestId('user-menu-trigger').click()
    await page.getByRole('menuitem', { name: 'Hồ sơ của tôi' }).click()
    await page.waitForURL((url) => url.pathname === '/user-settings')
    await expect(page.getByTestId('page-title')).toHaveText('Clinora')
    await expect(sidebar.locator('a[data-current="true"]')).toHaveCount(0)
  })

  test('the clinic card describes the current clinic', async ({ page }) => {
    await signInFrom(page, '/')
    const card = page.getByTestId('clinic-card')
    await expect(card.getByTestId('clinic-name')).toHaveText('Phòng khám thú y An Bình')
    await expect(card.getByTestId('clinic-verified')).toBeVisible()
    await expect(card.getByTestId('clinic-type')).toHaveText('Phòng khám thú y')
    await expect(card).toContainText('028 3822 4455')
    await expect(card).toContainText('lienhe@anbinhvet.vn')
  })

  test('switching clinic reloads and sends the new clinic with every request', async ({ page }) => {
    await signInFrom(page, '/appointments')
    const switcher = page.getByTestId('provider-switcher')
    await expect(switcher.getByRole('button').first()).toHaveText('Phòng khám thú y An Bình')

    // Choosing the clinic that is already current changes nothing.
    await markDocument(page)
    await switcher.getByRole('button').first().click()
    await page.getByRole('option', { name: 'Phòng khám thú y An Bình' }).click()
    await expect(page.getByRole('listbox')).toHaveCount(0)
    expect(await isSameDocument(page)).toBe(true)
    expect(await page.evaluate(() => localStorage.getItem('current_provider_id'))).toBe('prov-an-binh')

    const requests = recordApiRequests(page)
    await switcher.getByRole('button').first().click()
    await Promise.all([page.waitForEvent('load'), page.getByRole('option', { name: 'Mai Pet Spa & Grooming' }).click()])
    await expect(page.getByTestId('clinic-name')).toHaveText('Mai Pet Spa & Grooming')
    expect(await isSameDocument(page)).toBe(false)
    expect(new URL(page.url()).pathname).toBe('/appointments')
    await expect(page.getByTestId('clinic-type')).toHaveText('Spa & chăm sóc lông')
    await expect(page.getByTestId('clinic-verified')).toHaveCount(0)

    expect(requests.length).toBeGreaterThan(0)
    expect(requests.map((request) => request.headers()['x-provider-id'])).toEqual(requests.map(() => 'prov-mai-spa'))
  })

  test('signing out and in again without a reload shows the clinic now current', async ({ page }) => {
    await signInFrom(page, '/')
    const switcher = page.getByTestId('provider-switcher')
    await switcher.getByRole('button').first().click()
    await Promise.all([page.waitForEvent('load'), page.getByRole('option', { name: 'Mai Pet Spa & Grooming' }).click()])
    await expect(page.getByTestId('clinic-name')).toHaveText('Mai Pet Spa & Grooming')

    await markDocument(page)
    await page.getByTestId('user-menu-trigger').click()
    await page.getByRole('menuitem', { name: 'Đăng xuất' }).click()
    await page.waitForURL((url) => url.pathname === '/login')
    await page.getByTestId('gsi-button').click()
    await page.locator(`button[data-email="${VET}"]`).click()
    await expect(page.getByTestId('user-menu-trigger')).toContainText('Trần Quang Minh')
    expect(await isSameDocument(page)).toBe(true)
    await expect(page.getByTestId('clinic-name')).toHaveText('Phòng khám thú y An Bình')
    await expect(page.getByTestId('clinic-type')).toHaveText('Phòng khám thú y')
  })

  test('a member of one clinic sees no clinic switcher', async ({ page }) => {
    await signInFrom(page, '/', VET)
    await expect(page.getByTestId('clinic-name')).toHaveText('Phòng khám thú y An Bình')
    await expect(page.getByTestId('provider-switcher')).toHaveCount(0)
  })

  test('a collapsed sidebar stays collapsed after a reload', async ({ page }) => {
    await signInFrom(page, '/')
    const sidebar = page.getByTestId('layout-sidebar')
    const expandedWidth = (await sidebar.boundingBox())?.width ?? 0
    await expect(page.getByTestId('sidebar-logo')).toBeVisible()
    await page.getByTestId('sidebar-toggle').click()
    await expect(sidebar).toHaveAttribute('data-collapsed', 'true')
    await expect(sidebar.getByText('Lịch hẹn')).toBeHidden()
    await expect(page.getByTestId('sidebar-logo')).toBeHidden()
    await expect(page.getByTestId('sidebar-icon')).toBeVisible()
    await expect.poll(async () => (await sidebar.boundingBox())?.width ?? 0).toBeLessThan(expandedWidth / 2)

    await page.reload()
    await expect(sidebar).toHaveAttribute('data-collapsed', 'true')
    await expect(sidebar.getByText('Lịch hẹn')).toBeHidden()
    expect(await page.evaluate(() => localStorage.getItem('sidebar_collapsed'))).toBe('true')
    await page.screenshot({ path: `${ARTIFACTS}layout-collapsed-1280x800.png` })

    await page.getByTestId('sidebar-toggle').click()
    await expect(sidebar.getByText('Lịch hẹn')).toBeVisible()
    expect(await page.evaluate(() => localStorage.getItem('sidebar_collapsed'))).toBe('false')
  })

  test('a narrow window shows the sidebar as a menu', async ({ page }) => {
    await page.setViewportSize({ width: 600, height: 800 })
    await signInFrom(page, '/')
    // A collapse chosen on a wide screen has no effect on a narrow one.
    await page.evaluate(() => localStorage.setItem('sidebar_collapsed', 'true'))
    await page.reload()
    const sidebar = page.getByTestId('layout-sidebar')
    await expect(sidebar).not.toBeInViewport()
    await expect(page.getByTestId('sidebar-toggle')).toBeHidden()

    await page.getByTestId('mobile-menu-button').click()
    await expect(sidebar).toBeInViewport({ ratio: 1 })
    await expect(sidebar.getByText('Khách hàng & Thú cưng')).toBeVisible()
    await expect(page.getByTestId('sidebar-logo')).toBeVisible()
    await page.screenshot({ path: `${ARTIFACTS}layout-mobile-600x800.png` })
    await page.getByTestId('mobile-menu-backdrop').click({ position: { x: 580, y: 400 } })
    await expect(sidebar).not.toBeInViewport()

    await page.getByTestId('mobile-menu-button').click()
    await sidebar.getByRole('link', { name: 'Kho vật tư' }).click()
    await page.waitForURL((url) => url.pathname === '/inventory')
    await expect(page.getByTestId('page-title')).toHaveText('Kho vật tư')
    await expect(sidebar).not.toBeInViewport()
  })

  for (const viewport of [
    { width: 1280, height: 800 },
    { width: 1024, height: 640 },
  ]) {
    test(`screenshot at ${viewport.width}x${viewport.height}`, async ({ page }) => {
      await page.setViewportSize(viewport)
      await signInFrom(page, '/appointments')
      await expect(page.getByTestId('clinic-name')).toHaveText('Phòng khám thú y An Bình')
      // The picture is taken once the sign-in snackbar has gone.
      await expect(page.getByText('Đăng nhập thành công!')).toBeHidden({ timeout: 10_000 })
      await page.screenshot({ path: `${ARTIFACTS}layout-${viewport.width}x${viewport.height}.png` })

      await page.getByTestId('user-menu-trigger').click()
      await expect(page.getByRole('menu')).toHaveCSS('opacity', '1')
      await page.screenshot({ path: `${ARTIFACTS}layout-user-menu-${viewport.width}x${viewport.height}.png` })
      await page.mouse.click(viewport.width / 2, viewport.height / 2)
      await expect(page.getByRole('menu')).toHaveCount(0)

      const switcher = page.getByTestId('provider-switcher')
      await switcher.getByRole('button').first().click()
      await expect(page.getByRole('listbox')).toHaveCSS('opacity', '1')
      await page.screenshot({ path: `${ARTIFACTS}layout-switcher-${viewport.width}x${viewport.height}.png` })
      await page.mouse.click(viewport.width / 2, viewport.height / 2)
      await expect(page.getByRole('listbox')).toHaveCount(0)
    })
  }
})
