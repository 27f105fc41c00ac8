import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface Service {
  serviceId: string
  providerServiceId?: string
  name: string
  price: number | null
  priceType?: string
  durationMinutes: number | null
  commissionRate?: number
  isActive: boolean
  configured: boolean
  custom: boolean
}

test.beforeEach(async () => {
  test.setTimeout(120_000)
  await resetDemoBackend()
})

const table = (page: Page): Locator => page.getByTestId('services-table')
const row = (page: Page, name: string): Locator => table(page).locator('tbody tr').filter({ has: page.getByTestId('service-name').getByText(name, { exact: true }) })
const dialog = (page: Page, title: string): Locator => page.getByRole('dialog', { name: title })
const snackbar = (page: Page, text: string): Locator => page.getByText(text, { exact: true })

async function services(page: Page): Promise<Service[]> {
  return backendGet<Service[]>(page, '/api/v1/provider/services')
}

async function serviceNamed(page: Page, name: string): Promise<Service | undefined> {
  return (await services(page)).find((service) => service.name === name)
}

async function openServices(page: Page): Promise<void> {
  await signInFrom(page, '/services')
  await expect(table(page).getByTestId('service-row').first()).toBeVisible()
}

async function tabTo(page: Page, target: Locator, limit = 120): Promise<void> {
  for (let presses = 0; presses < limit; presses += 1) {
    if (await target.evaluate((element) => element === document.activeElement)) return
    await page.keyboard.press('Tab')
  }
  throw new Error(`Tab never reached ${target.toString()}`)
}

async function choosePriceType(popup: Locator, label: string): Promise<void> {
  await popup.getByLabel('Kiểu giá', { exact: true }).click()
  await popup.page().getByRole('option', { name: label, exact: true }).click()
}

test.describe('services', () => {
  test('activating a template with a price offers it through the API', async ({ page }) => {
    await openServices(page)
    await page.getByRole('button', { name: 'Chưa cấu hình', exact: true }).click()
    const transport = row(page, 'Đưa đón thú cưng')
    await expect(transport.getByTestId('service-status')).toHaveText('Chưa cấu hình')
    await expect(transport.getByTestId('service-price')).toHaveText('—')
    await expect(transport.locator('[data-action="remove"]')).toHaveCount(0)
    await transport.locator('button[data-action="activate"]').click()

    const popup = dialog(page, 'Kích hoạt dịch vụ')
    await popup.getByLabel('Giá (đ)').fill('120000')
    await popup.getByLabel('Thời lượng (phút)').fill('45')
    await popup.getByLabel('Hoa hồng nhân viên thực hiện (%)').fill('12.5')
    await popup.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Lưu cấu hình dịch vụ thành công')).toBeVisible()
    await expect(popup).toBeHidden()

    const stored = await serviceNamed(page, 'Đưa đón thú cưng')
    expect(stored).toMatchObject({ configured: true, isActive: true, price: 120000, priceType: 'FIXED', durationMinutes: 45, commissionRate: 0.125 })
    expect(stored?.providerServiceId).toBeTruthy()

    await page.getByRole('button', { name: 'Tất cả', exact: true }).click()
    await expect(row(page, 'Đưa đón thú cưng').getByTestId('service-price')).toHaveText('120.000đ')
    await row(page, 'Đưa đón thú cưng').locator('button[data-action="edit"]').click()
    const edit = dialog(page, 'Chỉnh sửa dịch vụ')
    await expect(edit.getByLabel('Hoa hồng nhân viên thực hiện (%)')).toHaveValue('12.5')
    await edit.getByRole('button', { name: 'Hủy bỏ' }).click()
    await page.screenshot({ path: `${ARTIFACTS}services.png` })
  })

  test('a custom service is created, edited, priced on request and switched off', async ({ page }) => {
    await openServices(page)
    await page.getByTestId('add-service').click()
    const create = dialog(page, 'Thêm dịch vụ mới')
    await create.getByLabel('Tên dịch vụ').fill('  Cắt móng nhanh ')
    await create.getByLabel('Mô tả').fill('Cắt và mài móng')
    await create.getByLabel('Giá (đ)').fill('50000')
    await create.getByLabel('Thời lượng (phút)').fill('10')
    await create.getByLabel('Hoa hồng nhân viên thực hiện (%)').fill('15')
    await create.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Thêm dịch vụ thành công')).toBeVisible()

    const created = row(page, 'Cắt móng nhanh')
    await expect(created.getByText('Tùy chỉnh', { exact: true })).toBeVisible()
    await expect(created.getByTestId('service-price')).toHaveText('50.000đ')
    expect(await serviceNamed(page, 'Cắt móng nhanh')).toMatchObject({ custom: true, commissionRate: 0.15, category: 'CHECKUP' })

    await created.locator('button[data-action="edit"]').click()
    const edit = dialog(page, 'Chỉnh sửa dịch vụ')
    await expect(edit.getByLabel('Hoa hồng nhân viên thực hiện (%)')).toHaveValue('15')
    await choosePriceType(edit, 'Liên hệ báo giá')
    await expect(edit.getByLabel('Giá (đ)')).toHaveCount(0)
    await edit.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Cập nhật dịch vụ thành công')).toBeVisible()
    await expect(created.getByTestId('service-price')).toHaveText('Liên hệ')
    expect(await serviceNamed(page, 'Cắt móng nhanh')).toMatchObject({ price: 0, priceType: 'CONTACT' })

    await created.getByRole('switch').click()
    await expect(snackbar(page, 'Đã tắt dịch vụ')).toBeVisible()
    await expect(created.getByTestId('service-status')).toContainText('Đang tắt')
    expect((await serviceNamed(page, 'Cắt móng nhanh'))?.isActive).toBe(false)

    await page.getByRole('button', { name: 'Đang bật', exact: true }).click()
    await expect(row(page, 'Cắt móng nhanh')).toHaveCount(0)
  })

  test('bad prices, durations and commissions are refused under their fields; a failed save keeps the popup', async ({ page }) => {
    await openServices(page)
    await page.getByTestId('add-service').click()
    const create = dialog(page, 'Thêm dịch vụ mới')
    await create.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(create.getByText('Vui lòng nhập tên dịch vụ')).toBeVisible()
    await expect(create.getByText('Vui lòng nhập giá hợp lệ')).toBeVisible()
    await expect(create.getByText('Vui lòng nhập thời lượng hợp lệ')).toBeVisible()

    await create.getByLabel('Tên dịch vụ').fill('Khám mắt')
    await expect(create.getByText('Vui lòng nhập tên dịch vụ')).toHaveCount(0)
    for (const price of ['-5', '0', '5000000000']) {
      await create.getByLabel('Giá (đ)').fill(price)
      await create.getByRole('button', { name: 'Lưu', exact: true }).click()
      await expect(create.getByText('Vui lòng nhập giá hợp lệ')).toBeVisible()
    }
    await create.getByLabel('Giá (đ)').fill('90000')
    await create.getByLabel('Thời lượng (phút)').fill('-1')
    await create.getByLabel('Hoa hồng nhân viên thực hiện (%)').fill('150')
    await create.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(create.getByText('Vui lòng nhập thời lượng hợp lệ')).toBeVisible()
    await expect(create.getByText('Hoa hồng phải trong khoảng 0-100%')).toBeVisible()

    await create.getByLabel('Thời lượng (phút)').fill('20')
    await create.getByLabel('Hoa hồng nhân viên thực hiện (%)').fill('10')
    await page.route('**/api/v1/provider/services/custom', (route) => route.fulfill({ status: 500, json: { message: 'down' } }), { times: 1 })
    await create.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Lưu dịch vụ thất bại')).toBeVisible()
    await expect(create.getByLabel('Tên dịch vụ')).toHaveValue('Khám mắt')
    await expect(create.getByLabel('Giá (đ)')).toHaveValue('90000')
    await create.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Thêm dịch vụ thành công')).toBeVisible()
  })

  test('removing a template configuration asks first and returns it to "Chưa cấu hình"', async ({ page }) => {
    await openServices(page)
    await row(page, 'Tẩy giun định kỳ').locator('button[data-action="remove"]').click()
    const confirm = page.getByRole('dialog', { name: 'Gỡ cấu hình dịch vụ' })
    await expect(confirm).toContainText('Bạn có chắc muốn gỡ cấu hình dịch vụ "Tẩy giun định kỳ"? Dịch vụ mẫu vẫn có thể kích hoạt lại sau.')
    await confirm.getByRole('button', { name: 'Xóa', exact: true }).click()
    await expect(snackbar(page, 'Đã gỡ cấu hình dịch vụ')).toBeVisible()
    await expect(row(page, 'Tẩy giun định kỳ').getByTestId('service-status')).toHaveText('Chưa cấu hình')
    expect((await serviceNamed(page, 'Tẩy giun định kỳ'))?.configured).toBe(false)
  })

  test('works by keyboard alone: a new service, then switched off', async ({ page }) => {
    await openServices(page)
    await tabTo(page, page.getByTestId('add-service'))
    await page.keyboard.press('Enter')
    const create = dialog(page, 'Thêm dịch vụ mới')
    await expect(create.getByLabel('Tên dịch vụ')).toBeFocused()
    await page.keyboard.type('Tỉa lông mặt')
    await tabTo(page, create.getByLabel('Giá (đ)'))
    await page.keyboard.type('70000')
    await page.keyboard.press('Tab')
    await expect(create.getByLabel('Thời lượng (phút)')).toBeFocused()
    await page.keyboard.type('20')
    await tabTo(page, create.getByRole('button', { name: 'Lưu', exact: true }))
    await page.keyboard.press('Enter')
    await expect(snackbar(page, 'Thêm dịch vụ thành công')).toBeVisible()
    await expect(create).toBeHidden()

    const toggle = row(page, 'Tỉa lông mặt').getByRole('switch')
    await tabTo(page, toggle)
    await page.keyboard.press('Space')
    await expect(snackbar(page, 'Đã tắt dịch vụ')).toBeVisible()
    expect((await serviceNamed(page, 'Tỉa lông mặt'))?.isActive).toBe(false)
  })

  test('the popups have no serious or critical accessibility finding', async ({ page }) => {
    await openServices(page)
    const findings: string[] = []
    const check = async (title: string) => {
      await expect(dialog(page, title)).toBeVisible()
      for (const finding of await blockingAxeFindings(page, '[role="dialog"]')) findings.push(`${title}: ${finding}`)
      await page.keyboard.press('Escape')
      await expect(dialog(page, title)).toBeHidden()
    }
    await page.getByTestId('add-service').click()
    await check('Thêm dịch vụ mới')
    await row(page, 'Khám tổng quát').locator('button[data-action="edit"]').click()
    await check('Chỉnh sửa dịch vụ')
    await row(page, 'Đưa đón thú cưng').locator('button[data-action="activate"]').click()
    await check('Kích hoạt dịch vụ')
    expect(findings).toEqual([])
  })
})
