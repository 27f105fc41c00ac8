import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const OWNER = 'lan.nguyen@anbinhvet.vn'
const OUTSIDE_HOURS = 'Khung giờ này ngoài giờ làm việc của phòng khám'

test.beforeEach(async () => {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' })
  expect(response.ok).toBe(true)
})

async function signInToBoard(page: Page): Promise<void> {
  await page.goto('/appointments')
  await page.waitForURL((url) => url.pathname === '/login')
  const account = page.locator(`button[data-email="${OWNER}"]`)
  // The stand-in button works once its script has run; on a busy machine the first click may come earlier.
  await expect(async () => {
    await page.getByTestId('gsi-button').click()
    await expect(account).toBeVisible({ timeout: 3_000 })
  }).toPass({ timeout: 60_000 })
  await account.click()
  await page.waitForURL((url) => url.pathname === '/appointments')
  await expect(table(page)).toBeVisible()
}

const table = (page: Page): Locator => page.getByTestId('appointments-table')
const rows = (page: Page): Locator => table(page).locator('tbody tr')
const snackbar = (page: Page, text: string): Locator => page.getByText(text, { exact: true })

async function choose(page: Page, label: string, option: string): Promise<void> {
  await page.getByLabel(label, { exact: true }).click()
  await page.getByRole('option', { name: option, exact: true }).click()
}

/** Calls the backend as another client of the same clinic would, with the page's session. */
async function backend(page: Page, method: string, path: string, body?: unknown): Promise<unknown> {
  const { token, providerId } = await page.evaluate(() => ({
    token: localStorage.getItem('auth_token'),
    providerId: localStorage.getItem('current_provider_id'),
  }))
  const response = await fetch(`${DEMO_BACKEND_URL}${path}`, {
    method,
    headers: {
      Authorization: `Bearer ${token}`,
      'X-Provider-Id': providerId ?? '',
      ...(body === undefined ? {} : { 'Content-Type': 'application/json' }),
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  expect(response.ok, `${method} ${path}`).toBe(true)
  return response.status === 204 ? null : response.json()
}

async function appointmentStatus(page: Page, id: string): Promise<string> {
  const record = (await backend(page, 'GET', `/api/v1/appointments/${id}`)) as { status: string }
  return record.status
}

/** The first list row whose status badge reads `label`, with its pet's name and id. */
async function firstRowWithStatus(page: Page, label: string): Promise<{ row: Locator; pet: string }> {
  await choose(page, 'Trạng thái', label)
  await expect(table(page).getByText('Đang tải dữ liệu...')).toHaveCount(0)
  const row = rows(page).first()
  await expect(row.getByTestId('cell-status')).toContainText(label)
  return { row, pet: (await row.getByTestId('cell-pet').innerText()).trim() }
}

/** Ids of the appointments the list asked for last, from the answer of the list call. */
function trackListAnswers(page: Page): { last: () => { id: string; status: string; pet?: { name?: string } }[] } {
  let items: { id: string; status: string; pet?: { name?: string } }[] = []
  page.on('response', async (response) => {
    if (!response.url().startsWith(`${DEMO_BACKEND_URL}/api/v1/appointments?`)) return
    try {
      items = ((await response.json()) as { items: typeof items }).items
    } catch {
      // a navigation may cut a body short; the next answer counts
    }
  })
  return { last: () => items }
}

/** Resolves once the page has subscribed to a live topic over its STOMP socket. */
function liveSubscription(page: Page): Promise<void> {
  return new Promise<void>((resolve) => {
    page.on('websocket', (socket) => {
      socket.on('framesent', (frame) => {
        if (typeof frame.payload === 'string' && frame.payload.startsWith('SUBSCRIBE\n')) resolve()
      })
    })
  })
}

test.describe('appointments board', () => {
  test.describe.configure({ timeout: 120_000 })

  test('filters and pages the list and finds the same filters after a reload', async ({ page }) => {
    await signInToBoard(page)
    await page.getByLabel('Trạng thái', { exact: true }).click()
    await expect(page.getByRole('option')).toHaveText(['Tất cả', 'Chờ xác nhận', 'Đã xác nhận', 'Hoàn thành', 'Đã huỷ', 'Bị từ chối'])
    await page.keyboard.press('Escape')

    await choose(page, 'Trạng thái', 'Đã xác nhận')
    await page.getByRole('navigation', { name: 'Phân trang' }).getByRole('button', { name: /\/ trang/ }).click()
    await page.getByRole('option', { name: '5 / trang' }).click()
    await expect(rows(page)).toHaveCount(5)
    const firstPage = await rows(page).getByTestId('cell-pet').allInnerTexts()

    const request = page.waitForRequest((r) => r.url().includes('/api/v1/appointments?') && r.url().includes('page=1'))
    await page.getByRole('button', { name: 'Trang 2' }).click()
    const url = new URL((await request).url())
    expect(url.searchParams.get('status')).toBe('CONFIRMED')
    expect(url.searchParams.get('size')).toBe('5')
    await expect(rows(page).getByTestId('cell-pet')).not.toHaveText(firstPage)
    for (const status of await rows(page).getByTestId('cell-status').allInnerTexts()) expect(status).toContain('Đã xác nhận')

    const afterReload = page.waitForRequest((r) => r.url().includes('/api/v1/appointments?'))
    await page.reload()
    const restored = new URL((await afterReload).url())
    expect(Object.fromEntries(restored.searchParams)).toMatchObject({ status: 'CONFIRMED', page: '1', size: '5' })
    expect(restored.searchParams.get('dateFrom')).toBe(url.searchParams.get('dateFrom'))
    await expect(page.getByLabel('Trạng thái', { exact: true })).toHaveText('Đã xác nhận')
    await expect(page.getByRole('button', { name: 'Trang 2' })).toHaveClass(/bg-brand/)
  })

  test('confirms, declines with a reason and cancels from the list', async ({ page }) => {
    await signInToBoard(page)
    const answers = trackListAnswers(page)

    // Confirm
    const pending = await firstRowWithStatus(page, 'Chờ xác nhận')
    const pendingId = answers.last().find((a) => a.pet?.name === pending.pet)!.id
    await pending.row.getByRole('button', { name: 'Xác nhận' }).click()
    const confirmDialog = page.getByRole('dialog', { name: 'Xác nhận lịch hẹn' })
    await expect(confirmDialog).toContainText(`Bạn có chắc muốn xác nhận lịch hẹn cho bé ${pending.pet}?`)
    await confirmDialog.getByRole('button', { name: 'Xác nhận' }).click()
    await expect(snackbar(page, `Đã xác nhận lịch hẹn cho bé ${pending.pet}`)).toBeVisible()
    await expect.poll(() => appointmentStatus(page, pendingId)).toBe('CONFIRMED')

    // Decline: a failed call keeps the popup and the reason typed
    const toDecline = await firstRowWithStatus(page, 'Chờ xác nhận')
    const declineId = answers.last().find((a) => a.pet?.name === toDecline.pet)!.id
    await toDecline.row.getByRole('button', { name: 'Từ chối' }).click()
    const reasonPopup = page.getByRole('dialog', { name: 'Từ chối lịch hẹn' })
    await expect(reasonPopup).toContainText('Lý do sẽ được gửi tới chủ nuôi.')
    await reasonPopup.getByLabel('Lý do').fill('  Phòng khám kín lịch  ')
    let failOnce = true
    await page.route('**/api/v1/appointments/*/decline', async (route) => {
      if (!failOnce) return route.continue()
      failOnce = false
      await route.fulfill({ status: 500, contentType: 'application/json', body: '{"message":"boom"}' })
    })
    await reasonPopup.getByRole('button', { name: 'Từ chối' }).click()
    await expect(page.getByText(/\[PATCH\].*decline.*500/)).toBeVisible()
    await expect(reasonPopup.getByLabel('Lý do')).toHaveValue('  Phòng khám kín lịch  ')
    const sent = page.waitForRequest((r) => r.url().endsWith(`/appointments/${declineId}/decline`))
    await reasonPopup.getByRole('button', { name: 'Từ chối' }).click()
    expect((await sent).postDataJSON()).toEqual({ reason: 'Phòng khám kín lịch' })
    await expect(snackbar(page, `Đã từ chối lịch hẹn của bé ${toDecline.pet}`)).toBeVisible()
    await expect(reasonPopup).toBeHidden()
    await expect.poll(() => appointmentStatus(page, declineId)).toBe('DECLINED')

    // Cancel
    const confirmed = await firstRowWithStatus(page, 'Đã xác nhận')
    const cancelId = answers.last().find((a) => a.pet?.name === confirmed.pet)!.id
    await confirmed.row.getByRole('button', { name: 'Huỷ' }).click()
    const cancelPopup = page.getByRole('dialog', { name: 'Huỷ lịch hẹn' })
    await cancelPopup.getByLabel('Lý do').fill('Bác sĩ bận đột xuất')
    await cancelPopup.getByRole('button', { name: 'Huỷ lịch' }).click()
    await expect(snackbar(page, `Đã huỷ lịch hẹn của bé ${confirmed.pet}`)).toBeVisible()
    await expect.poll(() => appointmentStatus(page, cancelId)).toBe('CANCELLED')
  })

  test('refreshes by itself when another client changes an appointment', async ({ page }) => {
    const subscribed = liveSubscription(page)
    await signInToBoard(page)
    const answers = trackListAnswers(page)
    const pending = await firstRowWithStatus(page, 'Chờ xác nhận')
    const id = answers.last().find((a) => a.pet?.name === pending.pet)!.id
    await subscribed

    await choose(page, 'Trạng thái', 'Tất cả')
    const row = rows(page).filter({ has: page.getByTestId('cell-pet').getByText(pending.pet, { exact: true }) }).first()
    await expect(row.getByTestId('cell-status')).toContainText('Chờ xác nhận')
    const record = (await backend(page, 'GET', `/api/v1/appointments/${id}`)) as { requestedAt: string; confirmedAt?: string }
    await backend(page, 'PATCH', `/api/v1/appointments/${id}/confirm`, { confirmedAt: record.confirmedAt ?? record.requestedAt })
    await expect(row.getByTestId('cell-status')).toContainText('Đã xác nhận')
  })

  test('a live notice refreshes the calendar in place: the calendar stays mounted and an open popover follows its appointment', async ({ page }) => {
    const subscribed = liveSubscription(page)
    await signInToBoard(page)
    const answers = trackListAnswers(page)
    const calendarAnswer = page.waitForResponse((r) => r.url().includes('/api/v1/appointments?') && r.url().includes('size=200'))
    await page.getByRole('tab', { name: 'Lịch' }).click()
    await calendarAnswer
    await subscribed
    const pending = answers.last().find((a) => a.status === 'PENDING' && a.pet?.name)
    expect(pending, 'a pending appointment today').toBeDefined()
    const calendar = page.getByTestId('appointment-calendar')
    const event = calendar.locator('.fc-event').filter({ hasText: pending!.pet!.name! }).first()
    await event.scrollIntoViewIfNeeded()
    // Remember the calendar element, and note whether the spinner ever takes its place.
    const scrolled = await page.evaluate(() => {
      const seen = window as unknown as { shownCalendar?: Element; spinnerSeen?: boolean }
      seen.shownCalendar = document.querySelector('[data-testid="appointment-calendar"]')!
      seen.spinnerSeen = false
      new MutationObserver(() => {
        if (document.querySelector('[data-testid="board-loading"]')) seen.spinnerSeen = true
      }).observe(document.body, { childList: true, subtree: true })
      return document.scrollingElement!.scrollTop
    })

    await event.focus()
    await page.keyboard.press('Enter')
    const popover = page.getByTestId('event-popover')
    await expect(popover.getByTestId('popover-status')).toHaveText('Chờ xác nhận')

    // Another client confirms the appointment: the backend announces it and the board reloads.
    const refreshed = page.waitForResponse((r) => r.url().includes('/api/v1/appointments?') && r.url().includes('size=200'))
    const record = (await backend(page, 'GET', `/api/v1/appointments/${pending!.id}`)) as { requestedAt: string }
    await backend(page, 'PATCH', `/api/v1/appointments/${pending!.id}/confirm`, { confirmedAt: record.requestedAt })
    await refreshed
    await expect(popover.getByTestId('popover-status')).toHaveText('Đã xác nhận')
    await expect(popover.getByRole('button', { name: 'Chi tiết' })).toBeFocused()
    expect(
      await page.evaluate(() => {
        const seen = window as unknown as { shownCalendar?: Element; spinnerSeen?: boolean }
        return { sameCalendar: seen.shownCalendar === document.querySelector('[data-testid="appointment-calendar"]'), spinnerSeen: seen.spinnerSeen }
      }),
    ).toEqual({ sameCalendar: true, spinnerSeen: false })
    expect(await page.evaluate(() => document.scrollingElement!.scrollTop)).toBe(scrolled)

    // Escape still returns the focus to the event, now drawn anew for the confirmed record.
    await page.keyboard.press('Escape')
    await expect(popover).toBeHidden()
    await expect(page.locator(':focus')).toContainText(pending!.pet!.name!)
  })

  test('the week calendar shades closed days and lunch and refuses slots outside hours', async ({ page }) => {
    await signInToBoard(page)
    await page.getByRole('tab', { name: 'Lịch' }).click()
    await page.getByRole('button', { name: 'Tuần' }).click()
    const calendar = page.getByTestId('appointment-calendar')
    await expect(calendar.locator('.fc-timegrid-col[data-date]')).toHaveCount(7)
    await expect(calendar.locator('.fc-col-header-cell').first()).toHaveText(/^Thứ 2, \d{2}\/\d{2}$/)
    await expect(calendar.locator('.fc-timegrid-slot-label').first()).toContainText('08:00')

    // Sunday is closed all day; Monday's lunch (12:00–13:30) is shaded.
    const sunday = calendar.locator('.fc-timegrid-col.fc-day-sun')
    await expect(sunday.locator('.fc-non-business')).toHaveCount(1)
    const monday = calendar.locator('.fc-timegrid-col.fc-day-mon')
    const lunch = monday.locator('.fc-non-business')
    await expect(lunch).toHaveCount(1)
    const noonRow = await calendar.locator('td.fc-timegrid-slot-lane[data-time="12:00:00"]').boundingBox()
    const lunchBox = await lunch.boundingBox()
    expect(Math.abs(lunchBox!.y - noonRow!.y)).toBeLessThan(2)
    expect(Math.round(lunchBox!.height / noonRow!.height)).toBe(3)

    const clickAt = async (column: Locator, time: string): Promise<void> => {
      const lane = calendar.locator(`td.fc-timegrid-slot-lane[data-time="${time}"]`)
      await lane.scrollIntoViewIfNeeded()
      const col = (await column.boundingBox())!
      const slot = (await lane.boundingBox())!
      await page.mouse.click(col.x + col.width / 2, slot.y + slot.height / 2)
    }
    const expectWarningOnce = async (): Promise<void> => {
      await expect(snackbar(page, OUTSIDE_HOURS)).toHaveCount(1)
      await expect(snackbar(page, OUTSIDE_HOURS)).toHaveCount(0)
    }
    const saturday = calendar.locator('.fc-timegrid-col.fc-day-sat')
    await clickAt(sunday, '10:00:00')
    await expectWarningOnce()
    await clickAt(monday, '12:30:00')
    await expectWarningOnce()
    await clickAt(saturday, '17:30:00')
    await expectWarningOnce()
    await clickAt(monday, '08:00:00')
    // A slot inside the hours opens the booking popup at that time.
    const booking = page.getByRole('dialog', { name: 'Thêm lịch hẹn mới' })
    await expect(booking).toBeVisible()
    await expect(booking.getByLabel('Giờ hẹn')).toContainText('08:00')
    await page.keyboard.press('Escape')
    await expect(booking).toBeHidden()
    await page.screenshot({ path: `${ARTIFACTS}appointments-board-week.png`, fullPage: true })
  })

  test('an event opens its actions, and the list is usable by keyboard alone', async ({ page }) => {
    await signInToBoard(page)
    await page.screenshot({ path: `${ARTIFACTS}appointments-board-list.png`, fullPage: true })

    // Keyboard: reach the first "Từ chối" of a pending row and decline with a reason.
    await choose(page, 'Trạng thái', 'Chờ xác nhận')
    const pet = (await rows(page).first().getByTestId('cell-pet').innerText()).trim()
    await page.getByRole('tab', { name: 'Danh sách' }).focus()
    for (let i = 0; i < 60; i++) {
      await page.keyboard.press('Tab')
      if ((await page.evaluate(() => document.activeElement?.getAttribute('aria-label'))) === 'Từ chối') break
    }
    await expect(page.locator(':focus')).toHaveAttribute('aria-label', 'Từ chối')
    await page.keyboard.press('Enter')
    const popup = page.getByRole('dialog', { name: 'Từ chối lịch hẹn' })
    await expect(popup.getByLabel('Lý do')).toBeFocused()
    await page.keyboard.type('Kín lịch')
    await page.keyboard.press('Tab')
    await page.keyboard.press('Tab')
    await expect(popup.getByRole('button', { name: 'Từ chối' })).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(snackbar(page, `Đã từ chối lịch hẹn của bé ${pet}`)).toBeVisible()

    // Calendar: an event opens its popover with the calendar's actions.
    await page.getByRole('tab', { name: 'Danh sách' }).focus()
    await page.keyboard.press('ArrowRight')
    await expect(page.getByRole('tab', { name: 'Lịch' })).toHaveAttribute('aria-selected', 'true')
    const event = page.getByTestId('appointment-calendar').locator('.fc-event').first()
    await event.focus()
    await page.keyboard.press('Enter')
    const popover = page.getByTestId('event-popover')
    await expect(popover.getByRole('button', { name: 'Chi tiết' })).toBeFocused()
    await page.keyboard.press('Escape')
    await expect(popover).toBeHidden()
  })
})
