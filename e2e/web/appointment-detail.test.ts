import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { backendGet, localDayRange, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface Appointment {
  id: string
  status: string
  requestedAt: string
  confirmedAt: string | null
  pet: { name: string } | null
  customer: { fullName: string } | null
  assignedStaffId: string | null
  attachments: { fileUrl: string; fileType: string }[]
  customerNote: string | null
}
interface InventoryItem {
  id: string
  name: string
  unit: string
  quantityOnHand: number
  isActive: boolean
}
interface Receipt {
  total: number
  items: { name: string; price: number }[]
}

test.beforeEach(async () => {
  // Signing in through the stand-in takes a while on a busy machine.
  test.setTimeout(120_000)
  await resetDemoBackend()
})

async function todaysAppointments(page: Page): Promise<Appointment[]> {
  const range = await localDayRange(page, 0)
  const query = new URLSearchParams({ ...range, size: '50' })
  const answer = await backendGet<{ items: Appointment[] }>(page, `/api/v1/appointments?${query}`)
  return answer.items
}

/** Signs in and returns today's first appointment that `pick` accepts. */
async function signInAndFind(page: Page, pick: (appointment: Appointment) => boolean): Promise<Appointment> {
  await signInFrom(page, '/')
  const found = (await todaysAppointments(page)).find(pick)
  if (!found) throw new Error('The seed has no appointment of the kind this test needs')
  return found
}

async function openDetail(page: Page, appointment: Appointment): Promise<void> {
  await page.goto(`/appointments/${appointment.id}`)
  await expect(page.getByTestId('booking-detail')).toBeVisible()
}

const actionBar = (page: Page) => page.getByTestId('action-bar')
const snackbar = (page: Page, text: string | RegExp) => page.locator('[role="status"], [role="alert"]').filter({ hasText: text }).first()

async function currentStatus(page: Page, id: string): Promise<Appointment> {
  return backendGet<Appointment>(page, `/api/v1/appointments/${id}`)
}

/** Presses Tab until `target` has the focus (at most `limit` presses), as a keyboard user would. */
async function tabTo(page: Page, target: Locator, limit = 80): Promise<void> {
  for (let presses = 0; presses < limit; presses += 1) {
    if (await target.evaluate((element) => element === document.activeElement)) return
    await page.keyboard.press('Tab')
  }
  throw new Error(`Tab never reached ${target.toString()}`)
}

test.describe('appointment detail', () => {
  test('confirming a pending request asks first, then shows the new status', async ({ page }) => {
    const pending = await signInAndFind(page, (a) => a.status === 'PENDING' && a.pet !== null)
    await openDetail(page, pending)
    await expect(page.getByTestId('status-badge')).toHaveText('Chờ xác nhận')
    await expect(actionBar(page).getByRole('button')).toHaveText(['Sửa lịch hẹn', 'Xác nhận lịch', 'Từ chối', 'Gửi tin nhắn'])

    const confirmBody = page.waitForRequest((request) => request.url().endsWith(`/appointments/${pending.id}/confirm`))
    await actionBar(page).getByRole('button', { name: 'Xác nhận lịch' }).click()
    const dialog = page.getByRole('dialog')
    await expect(dialog).toContainText(`Bạn có chắc muốn xác nhận lịch hẹn cho bé ${pending.pet?.name}?`)
    await dialog.getByRole('button', { name: 'Xác nhận', exact: true }).click()
    // The effective time goes back unchanged.
    expect((await confirmBody).postDataJSON()).toEqual({ confirmedAt: pending.confirmedAt ?? pending.requestedAt })
    await expect(snackbar(page, `Đã xác nhận lịch hẹn cho bé ${pending.pet?.name}`)).toBeVisible()
    await expect(page.getByTestId('status-badge')).toHaveText('Đã xác nhận')
    expect((await currentStatus(page, pending.id)).status).toBe('CONFIRMED')
  })

  test('declining sends the trimmed reason; the owner note shows as text', async ({ page }) => {
    const pending = await signInAndFind(page, (a) => a.status === 'PENDING' && (a.customerNote ?? '').includes('<b>'))
    await openDetail(page, pending)
    await expect(page.getByTestId('customer-note')).toContainText(pending.customerNote ?? '')
    await expect(page.getByTestId('customer-note').locator('b')).toHaveCount(0)

    await actionBar(page).getByRole('button', { name: 'Từ chối' }).click()
    const dialog = page.getByRole('dialog')
    await expect(dialog).toContainText('Lý do sẽ được gửi tới chủ nuôi. Lịch hẹn sẽ bị từ chối.')
    await dialog.getByLabel('Lý do').fill('  Phòng khám kín lịch khung giờ này  ')
    const declineBody = page.waitForRequest((request) => request.url().endsWith(`/appointments/${pending.id}/decline`))
    await dialog.getByRole('button', { name: 'Từ chối' }).click()
    expect((await declineBody).postDataJSON()).toEqual({ reason: 'Phòng khám kín lịch khung giờ này' })
    await expect(snackbar(page, `Đã từ chối lịch hẹn của bé ${pending.pet?.name}`)).toBeVisible()
    await expect(page.getByTestId('status-badge')).toHaveText('Bị từ chối')
    await expect(actionBar(page).getByRole('button')).toHaveText(['Sửa lịch hẹn', 'Gửi tin nhắn'])
  })

  test('completing with used items takes them out of stock; a refusal keeps the rows', async ({ page }) => {
    const confirmed = await signInAndFind(page, (a) => a.status === 'CONFIRMED' && a.attachments.length === 0)
    const itemsBefore = await backendGet<InventoryItem[]>(page, '/api/v1/inventory/items')
    const saline = itemsBefore.find((item) => item.name.startsWith('Nước muối'))
    const hidden = itemsBefore.find((item) => !item.isActive)
    if (!saline || !hidden) throw new Error('The seed lacks the stock this test needs')
    await openDetail(page, confirmed)

    await actionBar(page).getByRole('button', { name: 'Hoàn thành khám', exact: true }).click()
    const popup = page.getByRole('dialog')
    await expect(popup).toContainText('Chưa chọn vật tư nào.')
    await popup.getByRole('button', { name: 'Thêm vật tư' }).click()
    await popup.getByRole('button', { name: 'Thêm vật tư' }).click()

    const firstRow = popup.getByTestId('used-item-row-0')
    await firstRow.getByRole('button', { name: 'Chọn thuốc/vật tư...' }).click()
    await expect(page.getByRole('option', { name: new RegExp(hidden.name.slice(0, 10)) })).toHaveCount(0)
    await page.getByPlaceholder('Tìm kiếm...').fill('nuoc muoi')
    await page.getByRole('option', { name: `${saline.name} (${saline.unit})` }).click()
    await firstRow.getByPlaceholder('SL').fill(String(saline.quantityOnHand + 100))
    // The second row stays empty: it is dropped.
    await popup.getByRole('button', { name: 'Hoàn thành', exact: true }).click()
    await expect(snackbar(page, /Không đủ tồn kho/)).toBeVisible()
    await expect(popup).toBeVisible()
    await expect(firstRow.getByRole('button', { name: `${saline.name} (${saline.unit})` })).toBeVisible()
    expect((await currentStatus(page, confirmed.id)).status).toBe('CONFIRMED')

    await firstRow.getByPlaceholder('SL').fill('2')
    const completeBody = page.waitForRequest((request) => request.url().endsWith(`/appointments/${confirmed.id}/complete`))
    await popup.getByRole('button', { name: 'Hoàn thành', exact: true }).click()
    expect((await completeBody).postDataJSON()).toEqual({ items: [{ inventoryItemId: saline.id, quantity: 2 }] })
    await expect(snackbar(page, `Đã hoàn thành lịch hẹn cho bé ${confirmed.pet?.name}`)).toBeVisible()
    await expect(page.getByTestId('status-badge')).toHaveText('Hoàn thành')
    await expect(page.getByTestId('used-items')).toContainText(`${saline.name} × 2 ${saline.unit}`)

    const itemsAfter = await backendGet<InventoryItem[]>(page, '/api/v1/inventory/items')
    expect(itemsAfter.find((item) => item.id === saline.id)?.quantityOnHand).toBe(saline.quantityOnHand - 2)
  })

  test('cancelling with a reason leaves only the message action', async ({ page }) => {
    const confirmed = await signInAndFind(page, (a) => a.status === 'CONFIRMED')
    await openDetail(page, confirmed)
    await expect(actionBar(page).getByRole('button')).toHaveText([
      'Sửa lịch hẹn',
      'Hoàn thành khám',
      'Hoàn thành và thêm bệnh án',
      'Khách không đến',
      'Hủy lịch',
      'Gửi tin nhắn',
    ])
    await actionBar(page).getByRole('button', { name: 'Hủy lịch' }).click()
    const dialog = page.getByRole('dialog')
    await dialog.getByLabel('Lý do').fill('Bác sĩ bận đột xuất')
    await dialog.getByRole('button', { name: 'Huỷ lịch' }).click()
    await expect(snackbar(page, `Đã huỷ lịch hẹn của bé ${confirmed.pet?.name}`)).toBeVisible()
    await expect(page.getByTestId('status-badge')).toHaveText('Đã huỷ')
    await expect(actionBar(page).getByRole('button')).toHaveText(['Gửi tin nhắn'])
    expect((await currentStatus(page, confirmed.id)).status).toBe('CANCELLED')
  })

  test('marking a no-show asks first and records it', async ({ page }) => {
    const confirmed = await signInAndFind(page, (a) => a.status === 'CONFIRMED')
    await openDetail(page, confirmed)
    await actionBar(page).getByRole('button', { name: 'Khách không đến' }).click()
    const dialog = page.getByRole('dialog')
    await expect(dialog).toContainText(`Xác nhận khách của bé ${confirmed.pet?.name} không đến khám?`)
    await dialog.getByRole('button', { name: 'Không đến' }).click()
    await expect(snackbar(page, 'Đã ghi nhận khách không đến')).toBeVisible()
    await expect(page.getByTestId('status-badge')).toHaveText('Không đến')
    expect((await currentStatus(page, confirmed.id)).status).toBe('NO_SHOW')
  })

  test('works by keyboard alone: a reason typed and sent without the pointer', async ({ page }) => {
    const confirmed = await signInAndFind(page, (a) => a.status === 'CONFIRMED')
    await openDetail(page, confirmed)
    await tabTo(page, actionBar(page).getByRole('button', { name: 'Hủy lịch' }))
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog')
    await tabTo(page, dialog.getByLabel('Lý do'))
    await page.keyboard.type('Khách báo bận')
    await tabTo(page, dialog.getByRole('button', { name: 'Huỷ lịch' }))
    await page.keyboard.press('Enter')
    await expect(snackbar(page, `Đã huỷ lịch hẹn của bé ${confirmed.pet?.name}`)).toBeVisible()
    expect((await currentStatus(page, confirmed.id)).status).toBe('CANCELLED')
  })

  test('the back button reached while the appointment loads keeps the focus when it arrives', async ({ page }) => {
    const pending = await signInAndFind(page, (a) => a.status === 'PENDING')
    let release!: () => void
    const held = new Promise<void>((resolve) => (release = resolve))
    await page.route(`**/api/v1/appointments/${pending.id}`, async (route) => {
      await held
      await route.continue()
    })
    await page.goto(`/appointments/${pending.id}`)
    const back = page.getByRole('button', { name: 'Quay lại danh sách' })
    await back.focus()
    release()
    await expect(page.getByTestId('booking-detail')).toBeVisible()
    await expect(back).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(page).toHaveURL(/\/appointments$/)
  })

  test('a failed action keeps the reason typed and says what went wrong', async ({ page }) => {
    const pending = await signInAndFind(page, (a) => a.status === 'PENDING')
    await openDetail(page, pending)
    await page.route(`**/api/v1/appointments/${pending.id}/decline`, (route) =>
      route.fulfill({ status: 409, contentType: 'application/json', body: JSON.stringify({ message: 'Lịch hẹn đã được xử lý.' }) }),
    )
    await actionBar(page).getByRole('button', { name: 'Từ chối' }).click()
    const dialog = page.getByRole('dialog')
    await dialog.getByLabel('Lý do').fill('Kín lịch')
    await dialog.getByRole('button', { name: 'Từ chối' }).click()
    await expect(snackbar(page, 'Lịch hẹn đã được xử lý.')).toBeVisible()
    await expect(dialog.getByLabel('Lý do')).toHaveValue('Kín lịch')
  })

  test('staff are assigned and unassigned from the detail screen', async ({ page }) => {
    const unassigned = await signInAndFind(page, (a) => a.status === 'CONFIRMED' && a.assignedStaffId === null)
    await openDetail(page, unassigned)
    const assignment = page.getByTestId('staff-assignment')
    await expect(assignment.getByRole('button')).toHaveText('Chưa phân công')

    await assignment.getByRole('button').click()
    await page.getByRole('option', { name: 'Trần Quang Minh' }).click()
    await expect(snackbar(page, 'Đã phân công nhân viên')).toBeVisible()
    await expect(assignment.getByRole('button')).toHaveText('Trần Quang Minh')
    expect((await currentStatus(page, unassigned.id)).assignedStaffId).toBe('user-vet')

    await assignment.getByRole('button').click()
    await page.getByRole('option', { name: 'Chưa phân công' }).click()
    await expect(snackbar(page, 'Đã bỏ phân công nhân viên')).toBeVisible()
    expect((await currentStatus(page, unassigned.id)).assignedStaffId).toBeNull()
  })

  test('pictures open in the viewer and documents in a new window', async ({ page }) => {
    const withFiles = await signInAndFind(page, (a) => a.attachments.some((f) => f.fileType !== 'image') && a.attachments.length > 2)
    await openDetail(page, withFiles)
    await expect(page.getByTestId('pet-info')).toContainText(withFiles.pet?.name ?? '')
    await page.screenshot({ path: `${ARTIFACTS}appointment-detail.png` })
    await page.evaluate(() => {
      const opened: unknown[][] = []
      ;(window as unknown as { __opened: unknown[][] }).__opened = opened
      window.open = (...args: unknown[]) => {
        opened.push(args)
        return null
      }
    })
    await page.getByTestId('attachment-image').nth(1).click()
    await expect(page.getByText('2 / 2')).toBeVisible()
    await page.keyboard.press('Escape')

    await page.getByTestId('attachment-document').click()
    const document = withFiles.attachments.find((file) => file.fileType !== 'image')
    const opened = await page.evaluate(() => (window as unknown as { __opened: unknown[][] }).__opened)
    expect(opened).toEqual([[document?.fileUrl, '_blank', 'noopener,noreferrer']])
  })

  test('an unknown appointment shows the not-found card', async ({ page }) => {
    await signInFrom(page, '/')
    await page.goto('/appointments/00000000-0000-0000-0000-000000000000')
    await expect(page.getByTestId('appointment-not-found')).toContainText('Không tìm thấy lịch hẹn này')
    await expect(snackbar(page, 'Không thể tải chi tiết lịch hẹn')).toBeVisible()
  })
})

test.describe('receipt', () => {
  test('opens in a printable window with the backend amounts and asks to print', async ({ page, context }) => {
    const completed = await signInAndFind(page, (a) => a.status === 'COMPLETED')
    const receipt = await backendGet<Receipt>(page, `/api/v1/appointments/${completed.id}/receipt`)
    await context.addInitScript(() => {
      const calls: number[] = []
      ;(window as unknown as { __printCalls: number[] }).__printCalls = calls
      window.print = () => {
        calls.push(Date.now())
      }
    })
    await openDetail(page, completed)
    await expect(actionBar(page).getByRole('button')).toHaveText(['Sửa lịch hẹn', 'Xuất biên nhận', 'Gửi tin nhắn'])

    const [receiptWindow] = await Promise.all([
      page.waitForEvent('popup'),
      actionBar(page).getByRole('button', { name: 'Xuất biên nhận' }).click(),
    ])
    await receiptWindow.waitForLoadState()
    expect(new URL(receiptWindow.url()).pathname).toBe(`/appointments/${completed.id}/receipt`)
    const sheet = receiptWindow.getByTestId('receipt-sheet')
    await expect(sheet).toBeVisible()
    await expect(receiptWindow.getByTestId('layout-sidebar')).toHaveCount(0)

    const money = (amount: number) => new Intl.NumberFormat('vi-VN', { style: 'currency', currency: 'VND' }).format(amount)
    await expect(receiptWindow.getByTestId('receipt-total')).toHaveText(money(receipt.total))
    await expect(receiptWindow.getByTestId('receipt-items').locator('tbody tr')).toHaveText(
      receipt.items.map((item) => new RegExp(`${item.name}\\s*${money(item.price).replace(/\./g, '\\.')}`)),
    )
    await expect(receiptWindow.getByTestId('receipt-code')).toContainText(completed.id.slice(0, 8).toUpperCase())

    await receiptWindow.getByRole('button', { name: 'In biên nhận' }).click()
    expect(await receiptWindow.evaluate(() => (window as unknown as { __printCalls: number[] }).__printCalls.length)).toBe(1)

    await receiptWindow.emulateMedia({ media: 'print' })
    await expect(receiptWindow.getByTestId('receipt-toolbar')).toBeHidden()
    await expect(sheet).toBeVisible()
  })

  test('a receipt that cannot be loaded says so', async ({ page }) => {
    const pending = await signInAndFind(page, (a) => a.status === 'PENDING')
    await page.goto(`/appointments/${pending.id}/receipt`)
    await expect(page.getByTestId('receipt-failed')).toHaveText('Không thể tải biên nhận cho lịch hẹn này.')
  })
})
