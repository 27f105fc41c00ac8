import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

test.beforeEach(async () => {
  test.setTimeout(120_000)
  await resetDemoBackend()
})

const table = (page: Page): Locator => page.getByTestId('reminders-table')
const rows = (page: Page): Locator => table(page).locator('tbody tr')
const snackbar = (page: Page, text: string): Locator => page.getByText(text, { exact: true })

/** Sends a reminder again as another client of the clinic would, with the page's session. */
async function sendDirectly(page: Page, id: string): Promise<{ status: number; body: { message?: string } }> {
  const { token, providerId } = await page.evaluate(() => ({
    token: localStorage.getItem('auth_token'),
    providerId: localStorage.getItem('current_provider_id'),
  }))
  const response = await fetch(`${DEMO_BACKEND_URL}/api/v1/reminders/${id}/send`, {
    method: 'POST',
    headers: { Authorization: `Bearer ${token ?? ''}`, 'X-Provider-Id': providerId ?? '' },
  })
  return { status: response.status, body: (await response.json()) as { message?: string } }
}

async function openScreen(page: Page): Promise<void> {
  await signInFrom(page, '/reminders')
  await expect(rows(page).first()).toBeVisible()
  await expect(page.getByTestId('reminder-type-card').locator('svg[role="img"]')).toBeVisible()
}

test.describe('reminders', () => {
  test('a reminder made from a suggestion is sent by hand once, then the cool-down refuses a second send', async ({ page }) => {
    await openScreen(page)
    await expect(page.getByTestId('reminder-how-card')).toContainText('Có thể gửi lại thủ công, nhưng phải cách lần gửi gần nhất ít nhất 24 giờ.')
    await page.screenshot({ path: `${ARTIFACTS}reminders.png`, fullPage: true })

    await page.getByTestId('open-suggestions').click()
    const suggestion = page.getByTestId('suggestion').filter({ hasText: 'Tẩy giun' }).first()
    await expect(suggestion).toBeVisible()
    await page.screenshot({ path: `${ARTIFACTS}reminders-suggestions.png` })
    const petName = (await suggestion.locator('.font-medium').first().innerText()).split(' (')[0]?.trim() ?? ''
    await suggestion.getByRole('button', { name: 'Tạo nhắc' }).click()

    const form = page.getByTestId('reminder-create-form')
    await expect(form).toBeVisible()
    await expect(page.getByLabel('Nội dung nhắc', { exact: true })).toHaveValue('Tẩy giun (nhắc lại)')
    await page.getByRole('button', { name: 'SMS', exact: true }).click()
    await page.getByRole('dialog').getByRole('button', { name: 'Tạo nhắc lịch', exact: true }).click()
    await expect(snackbar(page, 'Đã tạo nhắc lịch thành công')).toBeVisible()
    await expect(form).toBeHidden()

    await page.getByLabel('Tìm kiếm', { exact: true }).fill(petName)
    const row = rows(page).filter({ hasText: 'Tẩy giun (nhắc lại)' })
    await expect(row).toHaveCount(1)
    await expect(row).toContainText('Chưa gửi')
    await expect(row).toContainText('Chưa duyệt')

    await row.getByRole('button', { name: 'Gửi nhắc lịch', exact: true }).click()
    await expect(snackbar(page, `Đã gửi nhắc lịch cho chủ nuôi của bé ${petName}`)).toBeVisible()
    await expect(row.getByRole('button', { name: 'Gửi lại nhắc lịch', exact: true })).toBeDisabled()
    await expect(row.getByTestId('send-reason')).toHaveText('Chờ thêm 24 giờ để gửi lại')
    await row.getByTestId('send-blocked').hover()
    await expect(page.getByRole('tooltip')).toHaveText('Chờ thêm 24 giờ để gửi lại')

    const listed = await backendGet<{ items: { id: string; title: string }[] }>(page, `/api/v1/reminders?search=${encodeURIComponent(petName)}&size=50`)
    const id = listed.items.find((item) => item.title === 'Tẩy giun (nhắc lại)')?.id ?? ''
    const refused = await sendDirectly(page, id)
    expect(refused).toEqual({ status: 409, body: expect.objectContaining({ message: 'Chờ thêm 24 giờ để gửi lại' }) })

    await row.getByRole('button', { name: 'Lịch sử gửi', exact: true }).click()
    const logs = page.getByTestId('send-log')
    await expect(logs).toHaveCount(2)
    await expect(logs.first()).toContainText('Gửi thủ công bởi Nguyễn Thị Lan')
    await page.screenshot({ path: `${ARTIFACTS}reminders-history.png` })
  })

  test('filters persist in the tab, editing and cancelling update the row', async ({ page }) => {
    await openScreen(page)
    await page.getByLabel('Trạng thái', { exact: true }).click()
    await page.getByRole('option', { name: 'Đang hoạt động', exact: true }).click()
    await expect(rows(page).filter({ hasText: 'Đã huỷ' })).toHaveCount(0)

    const row = rows(page).filter({ hasText: 'Tắm sấy định kỳ cho Đậu' })
    await row.getByRole('button', { name: 'Sửa nhắc lịch', exact: true }).click()
    await page.getByLabel('Nội dung nhắc', { exact: true }).fill('Tắm sấy cho Đậu (gọi trước)')
    await page.getByRole('dialog').getByRole('button', { name: 'Lưu thay đổi', exact: true }).click()
    await expect(snackbar(page, 'Đã lưu thay đổi nhắc lịch')).toBeVisible()
    const edited = rows(page).filter({ hasText: 'Tắm sấy cho Đậu (gọi trước)' })
    await expect(edited).toHaveCount(1)

    await edited.getByRole('button', { name: 'Huỷ nhắc lịch', exact: true }).click()
    await expect(page.getByText('Bạn có chắc muốn huỷ nhắc lịch "Tắm sấy cho Đậu (gọi trước)" cho bé Đậu?')).toBeVisible()
    await page.getByRole('dialog').getByRole('button', { name: 'Huỷ nhắc lịch', exact: true }).click()
    await expect(snackbar(page, 'Đã huỷ nhắc lịch')).toBeVisible()
    await expect(rows(page).filter({ hasText: 'Tắm sấy cho Đậu (gọi trước)' })).toHaveCount(0)

    await page.goto('/care-guides')
    await page.goto('/reminders')
    await expect(page.getByLabel('Trạng thái', { exact: true })).toContainText('Đang hoạt động')
  })

  test('works by keyboard alone', async ({ page }) => {
    await openScreen(page)
    const create = page.getByTestId('create-reminder')
    await create.focus()
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog')
    await expect(dialog).toBeVisible()
    await expect(dialog.locator(':focus')).toHaveCount(1)
    await page.keyboard.press('Escape')
    await expect(dialog).toBeHidden()
    await expect(create).toBeFocused()

    const history = rows(page).first().getByRole('button', { name: 'Lịch sử gửi', exact: true })
    await history.focus()
    await page.keyboard.press('Enter')
    await expect(page.getByRole('dialog', { name: 'Lịch sử gửi nhắc' })).toBeVisible()
    await page.keyboard.press('Escape')
    await expect(history).toBeFocused()

    const search = page.getByLabel('Tìm kiếm', { exact: true })
    await search.focus()
    await page.keyboard.type('Miu')
    await expect(rows(page)).toHaveCount(1)
    await expect(rows(page).first()).toContainText('Miu')
  })
})
