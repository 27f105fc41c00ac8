import { expect, test, type Locator, type Page } from '@playwright/test'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { clickSlot, openNextWeek } from '../support/bookingCalendar.ts'
import { backendTestRoute, signInFrom } from '../support/web-session.ts'

/**
 * One record of a real demo-backend answer is changed on its way to the page, as a backend with
 * years of data might send it: the screen shows the other records and says one was left out.
 */

type JsonRecord = Record<string, unknown>

test.beforeEach(async () => {
  test.setTimeout(120_000)
  await backendTestRoute('reset')
})

const notice = (page: Page): Locator => page.getByTestId('unreadable-notice')

/**
 * Changes the first record of every GET answer of `path` (a list, or the `items` of a page) and
 * resolves the number of records the answer held, and the changed record, once it has passed.
 */
function alterFirstRecord(page: Page, path: string, change: (record: JsonRecord) => void): Promise<{ count: number; odd: JsonRecord }> {
  return new Promise((resolve) => {
    void page.route(
      (url) => url.pathname === path,
      async (route) => {
        if (route.request().method() !== 'GET') return route.fallback()
        const response = await route.fetch()
        const body = (await response.json()) as JsonRecord | JsonRecord[]
        const list = Array.isArray(body) ? body : (body.items as JsonRecord[])
        const odd = list[0]!
        change(odd)
        await route.fulfill({ response, json: body })
        resolve({ count: list.length, odd })
      },
    )
  })
}

test('the inventory shows the other items when one has a stock figure it cannot read', async ({ page }) => {
  const answer = alterFirstRecord(page, '/api/v1/inventory/items', (item) => {
    item.quantityOnHand = 'nhiều'
  })
  await signInFrom(page, '/inventory')
  const { odd } = await answer
  await expect(notice(page)).toHaveText('1 mục không đọc được')
  const table = page.getByTestId('inventory-table')
  await expect(table.getByTestId('inventory-row').first()).toBeVisible()
  await expect(table.getByTestId('item-name').getByText(String(odd.name), { exact: true })).toHaveCount(0)
  expect(await blockingAxeFindings(page)).toEqual([])
})

test('the reviews leave a rating outside 1 to 5 out of the list and the average', async ({ page }) => {
  const answer = alterFirstRecord(page, '/api/v1/provider/reviews', (review) => {
    review.rating = 1e307
  })
  await signInFrom(page, '/reviews')
  const { count } = await answer
  await expect(notice(page)).toHaveText('1 mục không đọc được')
  await expect(page.getByTestId('count-value')).toHaveText(String(count - 1))
  await expect(page.getByTestId('average-value')).toHaveText(/^[1-5]\.\d$/)
  await expect(page.getByTestId('reviews-table').locator('tbody tr')).toHaveCount(Math.min(10, count - 1))
})

test('the customer list shows the other customers when one has a phone it cannot read', async ({ page }) => {
  const answer = alterFirstRecord(page, '/api/v1/provider/customers', (customer) => {
    customer.phone = 901234567
  })
  await signInFrom(page, '/customers')
  const { count, odd } = await answer
  await expect(notice(page)).toHaveText('1 mục không đọc được')
  const names = page.getByTestId('customers-table').getByTestId('cell-customer-name')
  await expect(names).toHaveCount(count - 1)
  await expect(names.getByText(String(odd.fullName), { exact: true })).toHaveCount(0)
})

test('the board shows the other appointments when one has a time it cannot read', async ({ page }) => {
  const answer = alterFirstRecord(page, '/api/v1/appointments', (appointment) => {
    appointment.requestedAt = 'ngày mai'
    appointment.confirmedAt = null
  })
  await signInFrom(page, '/appointments')
  const { count } = await answer
  await expect(notice(page)).toHaveText('1 mục không đọc được')
  await expect(page.getByTestId('appointments-table').locator('tbody tr')).toHaveCount(count - 1)
})

test('a booking answered with an empty record closes the popup and reloads the board', async ({ page }) => {
  // Without the live topic, only the popup's own report can make the board reload.
  await page.routeWebSocket(/\/ws/, () => undefined)
  await page.route(
    (url) => url.pathname === '/api/v1/appointments',
    async (route) => {
      if (route.request().method() !== 'POST') return route.fallback()
      const response = await route.fetch()
      await route.fulfill({ response, json: {} })
    },
  )
  const calendar = await openNextWeek(page)
  await clickSlot(page, calendar, 'tue', '10:00:00')

  const popup = page.getByRole('dialog', { name: 'Thêm lịch hẹn mới' })
  await popup.getByRole('button', { name: 'Khách hàng', exact: true }).click()
  await page.getByRole('option', { name: 'Lê Hoàng Nam - 0987 334 556', exact: true }).click()
  await expect(popup.getByRole('button', { name: 'Thú cưng', exact: true })).toContainText('Miu (Mèo)')
  await popup.getByRole('button', { name: 'Dịch vụ', exact: true }).click()
  await page.getByRole('option', { name: 'Khám tổng quát (200.000đ)', exact: true }).click()
  await popup.getByRole('button', { name: 'Dịch vụ', exact: true }).click()

  const reload = page.waitForRequest((request) => request.method() === 'GET' && new URL(request.url()).pathname === '/api/v1/appointments')
  await popup.getByRole('button', { name: 'Lưu lịch hẹn' }).click()
  await expect(page.getByText('Thêm lịch hẹn thành công', { exact: true })).toBeVisible()
  await expect(popup).toBeHidden()
  await reload
  await expect(calendar.getByText('Miu').first()).toBeVisible()
})
