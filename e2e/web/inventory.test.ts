import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { backendCall, backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface Item {
  id: string
  name: string
  quantityOnHand: number
  isLowStock: boolean
  isExpiringSoon: boolean
  nearestExpiryDate: string | null
  isActive: boolean
}

test.beforeEach(async () => {
  test.setTimeout(150_000)
  await resetDemoBackend()
})

const table = (page: Page): Locator => page.getByTestId('inventory-table')
const row = (page: Page, name: string): Locator =>
  table(page).locator('tbody tr').filter({ has: page.getByTestId('item-name').getByText(name, { exact: true }) })
const dialog = (page: Page, title: string): Locator => page.getByRole('dialog', { name: title })
const snackbar = (page: Page, text: string | RegExp): Locator => page.getByText(text, { exact: typeof text === 'string' })

async function itemNamed(page: Page, name: string): Promise<Item | undefined> {
  return (await backendGet<Item[]>(page, '/api/v1/inventory/items')).find((item) => item.name === name)
}

async function openInventory(page: Page): Promise<void> {
  await signInFrom(page, '/inventory')
  await expect(table(page).getByTestId('inventory-row').first()).toBeVisible()
}

/** Opens the combo box labelled `label` in `scope`, types `text` and takes it with Enter. */
async function typeInCombo(scope: Locator, label: string, text: string): Promise<void> {
  await scope.getByRole('button', { name: label, exact: true }).click()
  const search = scope.page().getByRole('combobox').last()
  await search.fill(text)
  await search.press('Enter')
}

async function tabTo(page: Page, target: Locator, limit = 150): Promise<void> {
  for (let presses = 0; presses < limit; presses += 1) {
    if (await target.evaluate((element) => element === document.activeElement)) return
    await page.keyboard.press('Tab')
  }
  throw new Error(`Tab never reached ${target.toString()}`)
}

test.describe('inventory', () => {
  test('a new item: receiving raises the stock and warns of a near expiry, wastage lowers it, too much is refused', async ({ page }) => {
    await openInventory(page)
    const before = await backendGet<Item[]>(page, '/api/v1/inventory/items')
    await expect(page.locator('[data-tile="total"]')).toContainText(String(before.filter((item) => item.isActive).length))

    await page.getByTestId('add-item').click()
    const add = dialog(page, 'Thêm mặt hàng')
    await typeInCombo(add, 'Tên mặt hàng', 'Thuốc nhỏ mắt Tobrex')
    await typeInCombo(add, 'Đơn vị', 'ml')
    await expect(add.getByLabel('Ngưỡng cảnh báo tồn kho')).toHaveValue('50')
    // What the field shows is what is read: an overflowing number is refused, not saved as the default.
    await add.getByLabel('Ngưỡng cảnh báo tồn kho').fill('1e309')
    await add.getByLabel('Giá bán (tuỳ chọn)').fill('-500')
    await add.getByRole('button', { name: 'Thêm', exact: true }).click()
    await expect(add.getByText('Ngưỡng cảnh báo tồn kho phải là số không âm')).toBeVisible()
    await expect(add.getByText('Giá bán không hợp lệ')).toBeVisible()
    await expect(add.getByLabel('Giá bán (tuỳ chọn)')).toHaveValue('-500')
    expect(await itemNamed(page, 'Thuốc nhỏ mắt Tobrex')).toBeUndefined()
    await add.getByLabel('Ngưỡng cảnh báo tồn kho').fill('5')
    await add.getByLabel('Giá bán (tuỳ chọn)').fill('85000')
    await expect(add.getByLabel('Giá bán (tuỳ chọn)')).toHaveValue('85.000')
    await add.getByRole('button', { name: 'Thêm', exact: true }).click()
    await expect(snackbar(page, 'Đã thêm mặt hàng mới')).toBeVisible()
    const item = row(page, 'Thuốc nhỏ mắt Tobrex')
    await expect(item.getByTestId('item-stock')).toHaveText('0 ml')
    await expect(item.getByTestId('item-stock')).toHaveAttribute('data-low', 'true')
    await expect(item.getByTestId('item-expiry')).toHaveText('—')

    await item.locator('button[data-action="receive"]').click()
    const receive = dialog(page, 'Nhập kho')
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(receive.getByText('Số lượng phải lớn hơn 0')).toBeVisible()
    await expect(receive.getByText('Giá nhập không hợp lệ')).toBeVisible()
    await receive.getByLabel('Số lượng nhập').fill('-4')
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(receive.getByText('Số lượng phải lớn hơn 0')).toBeVisible()
    await receive.getByLabel('Số lượng nhập').fill('5000000')
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(receive.getByText('Số lượng quá lớn (tối đa 1.000.000)')).toBeVisible()
    await receive.getByLabel('Giá nhập / đơn vị').fill('-12abc000')
    await expect(receive.getByLabel('Giá nhập / đơn vị')).toHaveValue('-12abc000')
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(receive.getByText('Giá nhập không hợp lệ')).toBeVisible()
    await receive.getByLabel('Giá nhập / đơn vị').fill('12000')
    await expect(receive.getByLabel('Giá nhập / đơn vị')).toHaveValue('12.000')

    await receive.getByLabel('Số lượng nhập').fill('30')
    await typeInCombo(receive, 'Nhà cung cấp (tuỳ chọn)', 'Nhà phân phối Mắt Việt')
    await receive.getByLabel('Mã lô (tuỳ chọn)').fill('TBX-01')
    const today = new Date()
    await receive.getByRole('button', { name: 'Hạn dùng (tuỳ chọn)' }).click()
    await page.locator(`[role="dialog"] button[data-day="${today.getDate()}"]:not([disabled])`).last().click()
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(snackbar(page, 'Đã nhập kho')).toBeVisible()
    await expect(item.getByTestId('item-stock')).toHaveText('30 ml')
    await expect(item.getByTestId('item-stock')).toHaveAttribute('data-low', 'false')
    const todayText = today.toLocaleDateString('vi-VN')
    await expect(item.getByTestId('item-expiry')).toContainText(todayText)
    await expect(item.getByTestId('item-expiry')).toHaveAttribute('data-expiring', 'true')
    expect(await itemNamed(page, 'Thuốc nhỏ mắt Tobrex')).toMatchObject({ quantityOnHand: 30, isExpiringSoon: true })
    const suppliers = await backendGet<{ name: string }[]>(page, '/api/v1/inventory/suppliers')
    expect(suppliers.map((supplier) => supplier.name)).toContain('Nhà phân phối Mắt Việt')

    await item.locator('button[data-action="history"]').click()
    const history = dialog(page, 'Lịch sử nhập kho')
    await expect(history.getByTestId('batch-row')).toHaveCount(1)
    await expect(history.getByTestId('batch-row')).toContainText('TBX-01 · Nhà phân phối Mắt Việt')
    await expect(history.getByTestId('batch-quantities')).toHaveText('30/30')
    await expect(history.getByTestId('batch-row')).toContainText(/12\.000\s₫\/đv/)
    await history.getByRole('button', { name: 'Đóng', exact: true }).last().click()

    await item.locator('button[data-action="adjust"]').click()
    const adjust = dialog(page, 'Điều chỉnh kho')
    await expect(adjust.getByTestId('adjust-on-hand')).toContainText('Tồn hiện tại: 30 ml')
    await adjust.getByLabel('Số lượng trừ').fill('4')
    await adjust.getByLabel('Ghi chú (tuỳ chọn)').fill('Rơi vỡ một chai')
    await adjust.getByRole('button', { name: 'Xác nhận điều chỉnh' }).click()
    await expect(snackbar(page, 'Đã điều chỉnh tồn kho')).toBeVisible()
    await expect(item.getByTestId('item-stock')).toHaveText('26 ml')

    await item.locator('button[data-action="adjust"]').click()
    await adjust.getByLabel('Số lượng trừ').fill('40')
    await adjust.getByRole('button', { name: 'Xác nhận điều chỉnh' }).click()
    await expect(snackbar(page, /^Không thể trừ 40 ml: tồn kho "Thuốc nhỏ mắt Tobrex" chỉ còn 26 ml/)).toBeVisible()
    await expect(adjust).toBeVisible()
    await expect(adjust.getByLabel('Số lượng trừ')).toHaveValue('40')
    expect((await itemNamed(page, 'Thuốc nhỏ mắt Tobrex'))?.quantityOnHand).toBe(26)
    await adjust.getByRole('button', { name: 'Huỷ', exact: true }).click()
    await expect(adjust).toBeHidden()
    await page.screenshot({ path: `${ARTIFACTS}inventory.png` })
  })

  test('an item hidden elsewhere while its popup is open: a clear error, the popup closes and the list reloads', async ({ page }) => {
    await openInventory(page)
    const rabies = await itemNamed(page, 'Vaccine dại Rabisin')
    if (!rabies) throw new Error('seeded item missing')
    await row(page, 'Vaccine dại Rabisin').locator('button[data-action="adjust"]').click()
    const adjust = dialog(page, 'Điều chỉnh kho')
    await adjust.getByLabel('Số lượng trừ').fill('1')
    await backendCall(page, 'DELETE', `/api/v1/inventory/items/${rabies.id}`).catch(() => undefined)
    await adjust.getByRole('button', { name: 'Xác nhận điều chỉnh' }).click()
    await expect(snackbar(page, /đã bị ẩn khỏi danh mục kho/)).toBeVisible()
    await expect(adjust).toBeHidden()
    await expect(row(page, 'Vaccine dại Rabisin')).toHaveCount(0)
    await expect(table(page).getByTestId('inventory-row').first()).toBeVisible()
  })

  test('a supplier removed elsewhere while receiving: the reason is shown and the choice cleared', async ({ page }) => {
    await openInventory(page)
    await row(page, 'Amoxicillin 250mg').locator('button[data-action="receive"]').click()
    const receive = dialog(page, 'Nhập kho')
    await receive.getByRole('button', { name: 'Nhà cung cấp (tuỳ chọn)', exact: true }).click()
    await page.getByRole('option', { name: 'Công ty TNHH Thú y Việt Pháp' }).click()
    await receive.getByLabel('Số lượng nhập').fill('10')
    await receive.getByLabel('Giá nhập / đơn vị').fill('2500')
    await fetchAsPage(page, 'DELETE', '/api/v1/inventory/suppliers/sup-ab-1')
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(snackbar(page, /Nhà cung cấp đã chọn không còn tồn tại/)).toBeVisible()
    await expect(receive).toBeVisible()
    await expect(receive.getByRole('button', { name: 'Nhà cung cấp (tuỳ chọn)', exact: true })).not.toContainText('Việt Pháp')
    await expect(receive.getByLabel('Số lượng nhập')).toHaveValue('10')
    await receive.getByRole('button', { name: 'Nhập kho', exact: true }).click()
    await expect(snackbar(page, 'Đã nhập kho')).toBeVisible()
  })

  test('works by keyboard alone: adjusting stock for wastage', async ({ page }) => {
    await openInventory(page)
    const before = (await itemNamed(page, 'Amoxicillin 250mg'))?.quantityOnHand ?? 0
    await tabTo(page, row(page, 'Amoxicillin 250mg').locator('button[data-action="adjust"]'))
    await page.keyboard.press('Enter')
    const adjust = dialog(page, 'Điều chỉnh kho')
    await expect(adjust.getByLabel('Số lượng trừ')).toBeFocused()
    await page.keyboard.type('2')
    await tabTo(page, adjust.getByRole('button', { name: 'Xác nhận điều chỉnh' }))
    await page.keyboard.press('Enter')
    await expect(snackbar(page, 'Đã điều chỉnh tồn kho')).toBeVisible()
    await expect(adjust).toBeHidden()
    expect((await itemNamed(page, 'Amoxicillin 250mg'))?.quantityOnHand).toBe(before - 2)
  })
})

test('the popups have no serious or critical accessibility finding', async ({ page }) => {
  await openInventory(page)
  const findings: string[] = []
  const check = async (title: string) => {
    await expect(dialog(page, title)).toBeVisible()
    for (const finding of await blockingAxeFindings(page, '[role="dialog"]')) findings.push(`${title}: ${finding}`)
    await page.keyboard.press('Escape')
    await expect(dialog(page, title)).toBeHidden()
  }
  await page.getByTestId('add-item').click()
  await check('Thêm mặt hàng')
  const amox = row(page, 'Amoxicillin 250mg')
  for (const [action, title] of [['edit', 'Sửa mặt hàng'], ['receive', 'Nhập kho'], ['history', 'Lịch sử nhập kho'], ['adjust', 'Điều chỉnh kho']] as const) {
    await amox.locator(`button[data-action="${action}"]`).click()
    await check(title)
  }
  expect(findings).toEqual([])
})

/** A write by another client of the same clinic; answers without a body are fine. */
async function fetchAsPage(page: Page, method: string, path: string): Promise<void> {
  await backendCall(page, method, path).catch(() => undefined)
}
