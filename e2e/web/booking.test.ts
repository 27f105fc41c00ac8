import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { clickSlot, openNextWeek } from '../support/bookingCalendar.ts'
import { backendTestRoute, signInFrom } from '../support/web-session.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const CUSTOMER = 'Lê Hoàng Nam - 0987 334 556'
const SERVICE = 'Khám tổng quát (200.000đ)'
const LUNCH = 'Phòng khám nghỉ trưa từ 12:00 đến 13:30, vui lòng chọn giờ khác'

test.beforeEach(async () => {
  await backendTestRoute('reset')
})

const snackbar = (page: Page, text: string | RegExp): Locator => page.getByText(text, typeof text === 'string' ? { exact: true } : undefined)

async function backend(page: Page, method: string, path: string, body?: unknown): Promise<Response> {
  const { token, providerId } = await page.evaluate(() => ({
    token: localStorage.getItem('auth_token'),
    providerId: localStorage.getItem('current_provider_id'),
  }))
  return fetch(`${DEMO_BACKEND_URL}${path}`, {
    method,
    headers: { Authorization: `Bearer ${token}`, 'X-Provider-Id': providerId ?? '', 'Content-Type': 'application/json' },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
}

/** Next week's Tuesday at `hours`:`minutes`, local time: always in the future and inside the hours. */
function nextTuesdayAt(hours: number, minutes = 0): Date {
  const now = new Date()
  const sinceMonday = (now.getDay() + 6) % 7
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() - sinceMonday + 8, hours, minutes)
}

async function choose(page: Page, scope: Locator, label: string, option: string): Promise<void> {
  await scope.getByRole('button', { name: label, exact: true }).click()
  await page.getByRole('option', { name: option, exact: true }).click()
}

/** Sets a time picker by its hour and minute columns, then closes its panel. */
async function setTime(page: Page, scope: Locator, label: string, hour: string, minute: string): Promise<void> {
  const trigger = scope.getByRole('button', { name: label, exact: true })
  await trigger.click()
  const panel = page.getByRole('dialog', { name: label, exact: true })
  await panel.getByRole('listbox', { name: 'Giờ' }).getByRole('option', { name: hour, exact: true }).click()
  await panel.getByRole('listbox', { name: 'Phút' }).getByRole('option', { name: minute, exact: true }).click()
  await trigger.click()
  await expect(panel).toHaveCount(0)
  await expect(trigger).toContainText(`${hour}:${minute}`)
}

async function fillBooking(page: Page, popup: Locator): Promise<void> {
  await choose(page, popup, 'Khách hàng', CUSTOMER)
  await expect(popup.getByRole('button', { name: 'Thú cưng', exact: true })).toContainText('Miu (Mèo)')
  await choose(page, popup, 'Dịch vụ', SERVICE)
  await popup.getByRole('button', { name: 'Dịch vụ', exact: true }).click()
  await expect(page.getByRole('option', { name: SERVICE })).toHaveCount(0)
  await popup.getByLabel('Ghi chú dịch vụ').fill('Khách gọi điện đặt')
}

test('book from a free calendar slot, move it, and refuse a time in the lunch break', async ({ page }) => {
  test.setTimeout(150_000)
  const calendar = await openNextWeek(page)
  await clickSlot(page, calendar, 'tue', '10:00:00')
  const popup = page.getByRole('dialog', { name: 'Thêm lịch hẹn mới' })
  await expect(popup).toBeVisible()
  await expect(popup.getByRole('button', { name: 'Giờ hẹn', exact: true })).toContainText('10:00')

  // Every missing choice is named at once.
  await popup.getByRole('button', { name: 'Lưu lịch hẹn' }).click()
  await expect(popup.getByText('Vui lòng chọn khách hàng')).toBeVisible()
  await expect(popup.getByText('Vui lòng chọn ít nhất một dịch vụ')).toBeVisible()

  await fillBooking(page, popup)
  await page.screenshot({ path: `${ARTIFACTS}booking-create.png` })
  const created = page.waitForResponse((response) => response.url() === `${DEMO_BACKEND_URL}/api/v1/appointments` && response.request().method() === 'POST')
  await popup.getByRole('button', { name: 'Lưu lịch hẹn' }).click()
  const answer = await created
  expect(answer.status()).toBe(201)
  const { id, confirmedAt } = (await answer.json()) as { id: string; confirmedAt: string }
  expect(new Date(confirmedAt).getTime()).toBe(nextTuesdayAt(10).getTime())
  await expect(snackbar(page, 'Thêm lịch hẹn thành công')).toBeVisible()
  await expect(popup).toBeHidden()
  await expect(calendar.getByText('Miu').first()).toBeVisible()

  // Move it from the detail screen: the lunch break is refused in words, 14:00 is taken.
  await page.goto(`/appointments/${id}`)
  await page.getByRole('button', { name: 'Sửa lịch hẹn' }).click()
  const edit = page.getByRole('dialog', { name: 'Chỉnh sửa lịch hẹn' })
  await expect(edit.getByRole('button', { name: 'Dịch vụ', exact: true })).toContainText('Khám tổng quát')
  await setTime(page, edit, 'Giờ hẹn', '12', '30')
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await expect(edit.getByText(LUNCH)).toBeVisible()
  await page.screenshot({ path: `${ARTIFACTS}booking-edit-lunch.png` })

  // A surcharge of 10 % needs a reason.
  await edit.getByRole('button', { name: 'Phụ thu' }).click()
  await choose(page, edit, 'Kiểu', 'Phần trăm dịch vụ')
  await edit.getByLabel('Phần trăm (%)').fill('10')
  await expect(edit.getByTestId('adjustment-line')).toHaveText('Phụ thu: 20.000đ')
  await setTime(page, edit, 'Giờ hẹn', '14', '00')
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await expect(edit.getByText('Vui lòng nhập lý do thay đổi')).toBeVisible()
  await edit.getByLabel('Lý do thay đổi').fill('Mèo khó giữ, cần thêm người')
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await expect(snackbar(page, 'Đã cập nhật lịch hẹn')).toBeVisible()
  await expect(edit).toBeHidden()
  const moved = (await (await backend(page, 'GET', `/api/v1/appointments/${id}`)).json()) as { confirmedAt: string; priceAdjustmentAmount: number }
  expect(new Date(moved.confirmedAt).getTime()).toBe(nextTuesdayAt(14).getTime())
  expect(moved.priceAdjustmentAmount).toBe(20000)
})

test('a double booking refused by the backend keeps the popup and every field', async ({ page }) => {
  test.setTimeout(120_000)
  const calendar = await openNextWeek(page)
  // Miu already has 09:40–10:10 (a 30-minute check-up), which a booking at 10:00 overlaps.
  const at = nextTuesdayAt(9, 40).toISOString()
  const first = await backend(page, 'POST', '/api/v1/appointments', {
    customerId: 'cust-ab-03',
    petId: 'pet-ab-03-1',
    serviceIds: ['ps-ab-checkup'],
    requestedAt: at,
    confirmedAt: at,
    providerNote: '',
  })
  expect(first.status).toBe(201)
  // The backend announces the booking and the board reloads to show it; a slot clicked while the
  // calendar is being replaced would miss.
  await expect(calendar.locator('.fc-timegrid-col.fc-day-tue').getByText('Miu')).toBeVisible()

  await clickSlot(page, calendar, 'tue', '10:00:00')
  const popup = page.getByRole('dialog', { name: 'Thêm lịch hẹn mới' })
  await expect(popup).toBeVisible()
  await fillBooking(page, popup)
  await popup.getByRole('button', { name: 'Lưu lịch hẹn' }).click()
  await expect(snackbar(page, /trùng khung giờ/)).toBeVisible()
  await expect(popup).toBeVisible()
  await expect(popup.getByRole('button', { name: 'Khách hàng', exact: true })).toContainText(CUSTOMER)
  await expect(popup.getByRole('button', { name: 'Thú cưng', exact: true })).toContainText('Miu (Mèo)')
  await expect(popup.getByRole('button', { name: 'Dịch vụ', exact: true })).toContainText(SERVICE)
  await expect(popup.getByRole('button', { name: 'Giờ hẹn', exact: true })).toContainText('10:00')
  await expect(popup.getByLabel('Ghi chú dịch vụ')).toHaveValue('Khách gọi điện đặt')
  await page.screenshot({ path: `${ARTIFACTS}booking-conflict.png` })

  // Another time goes through.
  await setTime(page, popup, 'Giờ hẹn', '15', '00')
  await popup.getByRole('button', { name: 'Lưu lịch hẹn' }).click()
  await expect(snackbar(page, 'Thêm lịch hẹn thành công')).toBeVisible()
})

test('the booking popup works by keyboard alone and refuses a past time today', async ({ page }) => {
  await signInFrom(page, '/appointments')
  const add = page.getByTestId('add-appointment')
  await add.focus()
  await page.keyboard.press('Enter')
  const popup = page.getByRole('dialog', { name: 'Thêm lịch hẹn mới' })
  await expect(popup).toBeVisible()
  // Opened from the board, the popup offers now; a time already past is refused in words.
  await popup.getByRole('button', { name: 'Lưu lịch hẹn' }).focus()
  await page.keyboard.press('Enter')
  await expect(popup.getByText('Vui lòng chọn khách hàng')).toBeVisible()
  await expect(popup.getByText(/Giờ hẹn đã qua, vui lòng chọn giờ khác|Vui lòng chọn giờ trong khung giờ làm việc|Phòng khám (đóng cửa|nghỉ trưa)/)).toBeVisible()

  // Choose the customer with the keyboard: open, type, pick.
  await popup.getByRole('button', { name: 'Khách hàng', exact: true }).focus()
  await page.keyboard.press('Enter')
  await page.keyboard.type('Hoàng Nam')
  await page.keyboard.press('ArrowDown')
  await page.keyboard.press('Enter')
  await expect(popup.getByRole('button', { name: 'Khách hàng', exact: true })).toContainText(CUSTOMER)
  await page.keyboard.press('Escape')
  await expect(popup).toBeHidden()
  await expect(add).toBeFocused()
})

test('a completed appointment in the past takes a new note without being moved', async ({ page }) => {
  await signInFrom(page, '/appointments')
  type Listed = { id: string; requestedAt: string; confirmedAt: string | null; providerNote: string | null }
  const from = new Date(Date.now() - 60 * 86_400_000).toISOString()
  const answer = await backend(page, 'GET', `/api/v1/appointments?status=COMPLETED&size=50&dateFrom=${encodeURIComponent(from)}&dateTo=${encodeURIComponent(new Date().toISOString())}`)
  const today = new Date()
  today.setHours(0, 0, 0, 0)
  const completed = ((await answer.json()) as { items: Listed[] }).items.find((item) => new Date(item.confirmedAt ?? item.requestedAt) < today)
  if (!completed) throw new Error('The seed has no completed appointment before today')

  await page.goto(`/appointments/${completed.id}`)
  await page.getByRole('button', { name: 'Sửa lịch hẹn' }).click()
  const edit = page.getByRole('dialog', { name: 'Chỉnh sửa lịch hẹn' })
  await edit.getByLabel('Ghi chú phòng khám').fill('Đã gọi hỏi thăm sau khám')
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await expect(snackbar(page, 'Đã cập nhật lịch hẹn')).toBeVisible()
  await expect(edit).toBeHidden()
  const saved = (await (await backend(page, 'GET', `/api/v1/appointments/${completed.id}`)).json()) as Listed
  expect(saved).toMatchObject({ providerNote: 'Đã gọi hỏi thăm sau khám', requestedAt: completed.requestedAt, confirmedAt: completed.confirmedAt })

  // Moving it to another past time is still refused.
  await page.getByRole('button', { name: 'Sửa lịch hẹn' }).click()
  await setTime(page, edit, 'Giờ hẹn', '08', '00')
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await expect(edit.getByText(/Ngày hẹn không được là ngày trong quá khứ|Giờ hẹn đã qua/)).toBeVisible()
})

test('a discount larger than the price is refused and the stored adjustment stays', async ({ page }) => {
  await signInFrom(page, '/appointments')
  const list = (await (await backend(page, 'GET', '/api/v1/appointments?page=0&size=200')).json()) as {
    items: { id: string; status: string; requestedAt: string; confirmedAt: string | null; services: { price: number }[] }[]
  }
  const upcoming = list.items.find(
    (item) => (item.status === 'CONFIRMED' || item.status === 'PENDING') && new Date(item.confirmedAt ?? item.requestedAt).getTime() > Date.now() + 3_600_000 && item.services.length > 0,
  )
  expect(upcoming, 'an upcoming appointment with services').toBeDefined()
  const { id, services } = upcoming!
  const price = services.reduce((sum, line) => sum + line.price, 0)
  expect((await backend(page, 'PATCH', `/api/v1/appointments/${id}`, { priceAdjustmentAmount: -20000, reason: 'Khách quen' })).status).toBe(200)

  const patches: string[] = []
  page.on('request', (request) => {
    if (request.method() === 'PATCH' && request.url().endsWith(`/api/v1/appointments/${id}`)) patches.push(request.url())
  })
  await page.goto(`/appointments/${id}`)
  await page.getByRole('button', { name: 'Sửa lịch hẹn' }).click()
  const edit = page.getByRole('dialog', { name: 'Chỉnh sửa lịch hẹn' })
  await expect(edit.getByLabel('Số tiền')).toHaveValue('20.000')
  await edit.getByLabel('Số tiền').fill(String(price + 5_000_000))
  const tooLarge = `Giảm giá không được lớn hơn tổng tiền dịch vụ (${new Intl.NumberFormat('vi-VN').format(price)}đ)`
  await expect(edit.getByText(tooLarge)).toBeVisible()
  await edit.getByLabel('Lý do thay đổi').fill('Khách quen')
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await choose(page, edit, 'Kiểu', 'Phần trăm dịch vụ')
  await edit.getByLabel('Phần trăm (%)').fill('150')
  await expect(edit.getByText('Giảm giá tối đa 100%')).toBeVisible()
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await edit.getByLabel('Phần trăm (%)').fill('1e309')
  await expect(edit.getByText('Vui lòng nhập một số hợp lệ')).toBeVisible()
  await edit.getByRole('button', { name: 'Lưu thay đổi' }).click()
  await expect(edit).toBeVisible()

  expect(patches).toEqual([])
  const stored = (await (await backend(page, 'GET', `/api/v1/appointments/${id}`)).json()) as { priceAdjustmentAmount: number }
  expect(stored.priceAdjustmentAmount).toBe(-20000)
})
