import { fileURLToPath } from 'node:url'
import { AxeBuilder } from '@axe-core/playwright'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { backendTestRoute, isApiCall, OWNER } from '../support/web-session.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const UNCLAIMED_CUSTOMER = 'cust-ab-05'
const UNCLAIMED_NAME = 'Võ Thành Đạt'

test.beforeEach(async () => {
  await backendTestRoute('reset')
})

async function signInAt(page: Page, path: string): Promise<void> {
  await page.goto(path)
  await page.waitForURL((url) => url.pathname === '/login')
  const account = page.locator(`button[data-email="${OWNER}"]`)
  // The stand-in button works once its script has run; on a busy machine the first click may come earlier.
  await expect(async () => {
    await page.getByTestId('gsi-button').click()
    await expect(account).toBeVisible({ timeout: 3_000 })
  }).toPass({ timeout: 60_000 })
  await account.click()
  await page.waitForURL((url) => url.pathname === path)
}

const table = (page: Page): Locator => page.getByTestId('customers-table')
const names = (page: Page): Locator => table(page).getByTestId('cell-customer-name')
const search = (page: Page): Locator => page.getByLabel('Tìm khách hàng', { exact: true })
const popup = (page: Page): Locator => page.getByRole('dialog', { name: 'Thêm khách hàng mới' })
const snackbar = (page: Page, text: string): Locator => page.getByText(text, { exact: true })

/**
 * Serious and critical accessibility findings inside `selector`. Contrast is left out: the UI kit's
 * pickers draw their placeholders in slate-400, a finding of the kit that is not the popup's own.
 */
async function blockingFindings(page: Page, selector: string): Promise<string[]> {
  const results = await new AxeBuilder({ page }).include(selector).disableRules(['color-contrast']).withTags(['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa']).analyze()
  return results.violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .flatMap((violation) => violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`))
}

/** Calls the backend as the signed-in page would. */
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
  return response.json()
}

/** Fills one pet block with the mouse and the keyboard's typing. */
async function fillPet(block: Locator, pet: { name: string; species: string; gender: string; weight: string; allergy?: string }): Promise<void> {
  const page = block.page()
  await block.getByLabel('Tên thú cưng', { exact: true }).fill(pet.name)
  await block.getByTestId('pet-species').getByRole('button').first().click()
  await page.getByRole('combobox').fill(pet.species)
  await page.keyboard.press('Enter')
  await block.getByTestId('pet-gender').getByRole('button').first().click()
  await page.getByRole('option', { name: pet.gender, exact: true }).click()
  await block.getByTestId('pet-dob').getByRole('button').first().click()
  await page.keyboard.press('ArrowLeft')
  await page.keyboard.press('Enter')
  await block.getByLabel('Cân nặng (kg)', { exact: true }).fill(pet.weight)
  if (pet.allergy) {
    await block.getByTestId('pet-allergies').getByRole('button').first().click()
    await page.getByRole('combobox').fill(pet.allergy)
    await page.keyboard.press('Enter')
    await page.keyboard.press('Escape')
  }
}

test.describe('customers', () => {
  test.describe.configure({ timeout: 120_000 })

  test('finds a customer by a name typed without diacritics and keeps the search after a reload', async ({ page }) => {
    await signInAt(page, '/customers')
    await expect(names(page).first()).toBeVisible()
    const searches: string[] = []
    page.on('request', (request) => {
      if (isApiCall(request.url(), '/api/v1/provider/customers')) {
        const query = new URL(request.url()).searchParams
        searches.push(`${query.get('search')}|${query.get('page')}`)
      }
    })
    await search(page).fill('vo thanh dat')
    await expect(names(page)).toHaveText([UNCLAIMED_NAME])
    expect(searches).toEqual(['vo thanh dat|0'])
    await expect(table(page)).toContainText('Chưa kích hoạt')
    await expect(table(page)).toContainText('1 thú cưng')

    await page.reload()
    await expect(search(page)).toHaveValue('vo thanh dat')
    await expect(names(page)).toHaveText([UNCLAIMED_NAME])

    await search(page).fill('')
    await expect(names(page)).toHaveCount(10)
    await page.screenshot({ path: `${ARTIFACTS}customers-list.png`, fullPage: true })
  })

  test('a page kept from an earlier visit that lies past the end lands on the last page with rows', async ({ page }) => {
    await signInAt(page, '/customers')
    await expect(names(page).first()).toBeVisible()
    // A page that existed once, before customers went away (or the list shrank): page 30 of 5 rows.
    await page.evaluate(() =>
      sessionStorage.setItem('filters:v2:customers', JSON.stringify({ currentPage: 30, pageSize: 5, filterKeyword: '', filterStatus: '' })),
    )
    const asked: string[] = []
    page.on('request', (request) => {
      if (isApiCall(request.url(), '/api/v1/provider/customers')) asked.push(new URL(request.url()).searchParams.get('page') ?? '')
    })
    await page.reload()
    const pager = page.getByRole('navigation', { name: 'Phân trang' })
    await expect(names(page).first()).toBeVisible()
    const range = (await pager.getByText(/^Hiển thị/).innerText()).match(/^Hiển thị (\d+) - (\d+) của (\d+) kết quả$/)
    expect(range, 'range text').not.toBeNull()
    const [from, to, total] = range!.slice(1).map(Number) as [number, number, number]
    const lastPage = Math.ceil(total / 5)
    expect(lastPage).toBeLessThan(30)
    expect([from, to]).toEqual([(lastPage - 1) * 5 + 1, total])
    await expect(names(page)).toHaveCount(total - from + 1)
    await expect(pager.getByRole('button', { name: `Trang ${lastPage}` })).toHaveAttribute('aria-current', 'page')
    expect(asked).toEqual(['29', String(lastPage - 1)])
    // The page the screen moved to is what a reload finds.
    await expect.poll(() => page.evaluate(() => JSON.parse(sessionStorage.getItem('filters:v2:customers') ?? '{}').currentPage)).toBe(lastPage)
  })

  test('a pet of species "OTHER" is named "Khác" on the profile', async ({ page }) => {
    await signInAt(page, '/customers')
    await backend(page, 'POST', `/api/v1/provider/customers/${UNCLAIMED_CUSTOMER}/pets`, {
      name: 'Tí Nị',
      species: 'OTHER',
      gender: 'UNKNOWN',
      dob: new Date(2024, 0, 1).toISOString(),
      weightKg: 0.4,
      sterilized: false,
    })
    await page.goto(`/customers/${UNCLAIMED_CUSTOMER}`)
    const card = page.getByTestId('pet-card').filter({ hasText: 'Tí Nị' })
    await expect(card).toContainText('Khác')
    await card.click()
    await expect(page.getByTestId('pet-panel-title')).toHaveText('Thông tin chi tiết - Tí Nị')
    await expect(page.getByText('Loài: Khác')).toBeVisible()
    await expect(page.getByText('OTHER', { exact: true })).toHaveCount(0)
  })

  test('registers a walk-in customer with two pets and opens the new profile', async ({ page }) => {
    await signInAt(page, '/customers')
    await page.getByRole('button', { name: 'Tạo khách hàng' }).click()
    const dialog = popup(page)
    await expect(dialog).toBeVisible()
    await expect(dialog.getByTestId('pet-block')).toHaveCount(1)
    await expect(dialog.getByTestId('remove-pet-block')).toHaveCount(0)

    // Everything wrong at once.
    await dialog.getByRole('button', { name: 'Lưu khách hàng' }).click()
    for (const message of [
      'Vui lòng nhập họ tên khách hàng',
      'Vui lòng nhập số điện thoại',
      'Vui lòng nhập email',
      'Vui lòng nhập tên thú cưng',
      'Vui lòng chọn loài',
      'Vui lòng chọn giới tính',
      'Vui lòng chọn ngày sinh',
      'Vui lòng nhập cân nặng hợp lệ',
    ]) {
      await expect(dialog.getByText(message, { exact: true })).toBeVisible()
    }
    expect(await blockingFindings(page, '[role="dialog"]')).toEqual([])
    const name = 'Trần Thị Bé 🐶 <b>Mít</b>'
    await dialog.getByLabel('Họ tên khách hàng', { exact: true }).fill(name)
    await expect(dialog.getByText('Vui lòng nhập họ tên khách hàng', { exact: true })).toHaveCount(0)
    await dialog.getByLabel('Số điện thoại', { exact: true }).fill('0903.123.456')
    await dialog.getByLabel('Email', { exact: true }).fill('be..tran@gmail.com')
    await dialog.getByRole('button', { name: 'Lưu khách hàng' }).click()
    await expect(dialog.getByText('Số điện thoại không hợp lệ', { exact: true })).toBeVisible()
    await expect(dialog.getByText('Email không hợp lệ', { exact: true })).toBeVisible()
    await dialog.getByLabel('Số điện thoại', { exact: true }).fill('+84 903-123-456')
    await dialog.getByLabel('Email', { exact: true }).fill('be.tran@gmail.com')

    await dialog.getByRole('button', { name: 'Thêm thú cưng' }).click()
    const blocks = dialog.getByTestId('pet-block')
    await expect(blocks).toHaveCount(2)
    await expect(blocks.nth(1)).toContainText('Thú cưng 2')
    await expect(dialog.getByTestId('remove-pet-block')).toHaveCount(2)
    await fillPet(blocks.nth(0), { name: 'Mít 🐱', species: 'Mèo', gender: 'Cái', weight: '4.5', allergy: 'Hải sản' })
    await fillPet(blocks.nth(1), { name: 'Sóc', species: 'Hamster', gender: 'Đực', weight: '0.2' })

    const created = page.waitForResponse((response) => isApiCall(response.url(), '/api/v1/provider/customers') && response.request().method() === 'POST')
    await dialog.getByRole('button', { name: 'Lưu khách hàng' }).click()
    const customer = (await (await created).json()) as { id: string }
    await page.waitForURL((url) => url.pathname === `/customers/${customer.id}`)
    await expect(snackbar(page, 'Thêm khách hàng thành công')).toBeVisible()
    await expect(page.getByTestId('customer-name')).toHaveText(name)
    await expect(page.getByTestId('customer-status')).toHaveText('Chưa kích hoạt')
    await expect(page.getByTestId('pet-card')).toHaveText([/Mít 🐱\s*Mèo/, /Sóc\s*Hamster/])
    await expect(page.getByTestId('pet-panel')).toContainText('Hải sản')
    await expect(page.getByTestId('pet-panel')).toContainText('4.5 kg')

    const stored = (await backend(page, 'GET', `/api/v1/provider/customers/${customer.id}`)) as {
      fullName: string
      phone: string
      pets: { name: string; species: string; gender: string; weightKg: number; allergies: string | null }[]
    }
    expect(stored.fullName).toBe(name)
    expect(stored.phone).toBe('+84 903-123-456')
    expect(stored.pets).toMatchObject([
      { name: 'Mít 🐱', species: 'CAT', gender: 'FEMALE', weightKg: 4.5, allergies: 'Hải sản' },
      { name: 'Sóc', species: 'Hamster', gender: 'MALE', weightKg: 0.2, allergies: null },
    ])
  })

  test('issues a claim code with a QR picture that counts down, and a claimed customer offers the chat', async ({ page }) => {
    await page.clock.install()
    await signInAt(page, `/customers/${UNCLAIMED_CUSTOMER}`)
    await expect(page.getByTestId('customer-name')).toHaveText(UNCLAIMED_NAME)
    await expect(page.getByTestId('pet-panel')).toBeVisible()
    await expect(page.getByTestId('medical-history-table')).toBeVisible()

    const issued = page.waitForResponse((response) => response.url().endsWith(`/customers/${UNCLAIMED_CUSTOMER}/claim-token`))
    await page.getByRole('button', { name: 'Tạo mã QR nhận hồ sơ' }).click()
    const claim = page.getByRole('dialog', { name: 'Mã QR nhận hồ sơ' })
    const token = ((await (await issued).json()) as { token: string }).token
    await expect(claim.getByRole('img', { name: 'Mã QR nhận hồ sơ' })).toBeVisible()
    await expect(claim).toContainText(UNCLAIMED_NAME)
    const countdown = claim.getByTestId('claim-qr-countdown')
    await expect(countdown).toHaveText(/Hết hạn sau (10:00|9:[0-5]\d)/)
    const first = (await countdown.innerText()).trim()
    await page.clock.runFor(2_000)
    await expect(countdown).not.toHaveText(first)
    await expect(countdown).toHaveText(/Hết hạn sau 9:[0-5]\d/)
    await page.screenshot({ path: `${ARTIFACTS}customer-claim-code.png` })
    expect(await blockingFindings(page, '[role="dialog"]')).toEqual([])

    await page.clock.fastForward('10:05')
    await expect(countdown).toHaveText('Mã đã hết hạn')
    const renewed = page.waitForResponse((response) => response.url().endsWith('/claim-token'))
    await claim.getByRole('button', { name: 'Tạo mã mới' }).click()
    const newToken = ((await (await renewed).json()) as { token: string }).token
    expect(newToken).not.toBe(token)
    await expect(claim.getByRole('img', { name: 'Mã QR nhận hồ sơ' })).toBeVisible()
    await claim.getByRole('button', { name: 'Đóng' }).last().click()
    await expect(claim).toBeHidden()

    // The owner scans the live code in the app; the profile then offers the chat instead.
    const response = await fetch(`${DEMO_BACKEND_URL}/__test__/claim-customer`, {
      method: 'POST',
      headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ token: newToken }),
    })
    expect(response.ok).toBe(true)
    await page.reload()
    await expect(page.getByTestId('customer-status')).toHaveText('Đã kích hoạt')
    await expect(page.getByRole('button', { name: 'Tạo mã QR nhận hồ sơ' })).toHaveCount(0)
    await expect(page.getByTestId('open-add-pet')).toHaveCount(0)
    await page.getByRole('button', { name: 'Trò chuyện với khách hàng' }).click()
    await page.waitForURL((url) => url.pathname === '/messages')
    const query = new URL(page.url()).searchParams
    expect([query.get('customerId'), query.get('name'), query.get('phone')]).toEqual([UNCLAIMED_CUSTOMER, UNCLAIMED_NAME, '0977 889 120'])
  })

  test('profile: note, histories, record popup, booking popup and the new record link', async ({ page }) => {
    await signInAt(page, '/customers/cust-ab-01')
    await expect(page.getByTestId('customer-name')).toHaveText('Phạm Minh Khoa')
    await expect(page.getByTestId('customer-status')).toHaveText('Đã kích hoạt')
    await expect(page.getByTestId('pet-panel-title')).toHaveText('Thông tin chi tiết - Lu')

    const note = page.getByLabel('Ghi chú nội bộ', { exact: true })
    const original = await note.inputValue()
    await note.fill(`${original} Thích ảnh <img src=x onerror=alert(1)> 😺`)
    await page.getByRole('button', { name: 'Lưu ghi chú' }).click()
    await expect(snackbar(page, 'Đã lưu ghi chú')).toBeVisible()
    await expect(page.getByRole('button', { name: 'Lưu ghi chú' })).toHaveCount(0)
    await note.fill(original + ' ')
    await expect(page.getByRole('button', { name: 'Lưu ghi chú' })).toBeVisible()

    await page.getByTestId('pet-card').nth(1).click()
    await expect(page.getByTestId('pet-panel-title')).toHaveText('Thông tin chi tiết - Mochi')
    const medicalRows = page.getByTestId('medical-history-table').locator('tbody tr')
    await expect(medicalRows.first()).toBeVisible()
    if ((await page.getByTestId('open-record').count()) > 0) {
      await page.getByTestId('open-record').first().click()
      const record = page.getByRole('dialog', { name: 'Chi tiết bệnh án' })
      await expect(record).toContainText('Chẩn đoán / Dịch vụ')
      await record.getByRole('button', { name: 'Đóng' }).last().click()
      await expect(record).toBeHidden()
    }
    await page.screenshot({ path: `${ARTIFACTS}customer-profile.png`, fullPage: true })

    await page.getByRole('tab', { name: 'Lịch sử dịch vụ' }).click()
    await expect(page.getByTestId('service-history-table')).toBeVisible()
    await page.getByTestId('pet-card').nth(0).click()
    await expect(page.getByRole('tab', { name: 'Lịch sử dịch vụ' })).toHaveAttribute('aria-selected', 'true')
    await page.getByRole('button', { name: 'Thêm lịch hẹn' }).click()
    const booking = page.getByRole('dialog', { name: 'Thêm lịch hẹn mới' })
    await expect(booking).toContainText('Phạm Minh Khoa')
    await expect(booking).toContainText('Lu')
    await booking.getByRole('button', { name: 'Hủy bỏ' }).click()
    await expect(booking).toBeHidden()

    await page.getByRole('tab', { name: 'Lịch sử bệnh án' }).click()
    await page.getByRole('button', { name: 'Thêm bệnh án' }).click()
    await page.waitForURL((url) => url.pathname === '/records/new')
    const query = new URL(page.url()).searchParams
    expect([query.get('customerId'), query.get('petId')]).toEqual(['cust-ab-01', 'pet-ab-01-1'])
  })

  test('works by keyboard alone: search, filter, open a profile and register a customer', async ({ page }) => {
    await signInAt(page, '/customers')
    await expect(names(page).first()).toBeVisible()
    await search(page).focus()
    await page.keyboard.type('phan thi hong')
    await expect(names(page)).toHaveText(['Phan Thị Hồng'])
    await page.keyboard.press('Control+a')
    await page.keyboard.press('Backspace')
    // The cleared search reloads the whole list after its pause; let that land before going on,
    // so it cannot redraw the rows under the focus later.
    await expect(names(page).nth(1)).toBeVisible()
    await page.keyboard.press('Tab')
    const status = page.getByLabel('Trạng thái', { exact: true })
    await expect(status).toBeFocused()
    await page.keyboard.press('Enter')
    await page.keyboard.press('ArrowDown')
    await page.keyboard.press('ArrowDown')
    await page.keyboard.press('Enter')
    await expect(status).toContainText('Chưa kích hoạt')
    await expect(names(page)).toHaveText([UNCLAIMED_NAME, 'Phan Thị Hồng'])

    // Create button, then the first row's details.
    await page.keyboard.press('Tab')
    await expect(page.getByRole('button', { name: 'Tạo khách hàng' })).toBeFocused()
    await page.keyboard.press('Tab')
    await expect(table(page).getByRole('button', { name: 'Chi tiết' }).first()).toBeFocused()
    await page.keyboard.press('Enter')
    await page.waitForURL((url) => url.pathname === `/customers/${UNCLAIMED_CUSTOMER}`)
    await expect(page.getByTestId('customer-name')).toHaveText(UNCLAIMED_NAME)
    await page.goBack()
    await page.waitForURL((url) => url.pathname === '/customers')

    await page.getByRole('button', { name: 'Tạo khách hàng' }).focus()
    await page.keyboard.press('Enter')
    const dialog = popup(page)
    await expect(dialog.getByLabel('Họ tên khách hàng', { exact: true })).toBeFocused()
    await page.keyboard.type('Lê Văn Phím')
    await page.keyboard.press('Tab')
    await page.keyboard.type('0911 222 333')
    await page.keyboard.press('Tab')
    await page.keyboard.type('phim.le@gmail.com')
    await page.keyboard.press('Tab')
    await expect(dialog.getByRole('button', { name: 'Thêm thú cưng' })).toBeFocused()
    await page.keyboard.press('Tab')
    await expect(dialog.getByLabel('Tên thú cưng', { exact: true })).toBeFocused()
    await page.keyboard.type('Gạo')
    await page.keyboard.press('Tab') // species
    await page.keyboard.press('Enter')
    await page.keyboard.type('Chó')
    await page.keyboard.press('Enter')
    await expect(dialog.getByTestId('pet-species')).toContainText('Chó')
    await page.keyboard.press('Tab') // gender
    await page.keyboard.press('Enter')
    await page.keyboard.press('ArrowDown')
    await page.keyboard.press('Enter')
    await expect(dialog.getByTestId('pet-gender')).toContainText(/Đực|Cái/)
    await page.keyboard.press('Tab') // birth date
    await page.keyboard.press('Enter')
    await page.keyboard.press('ArrowUp')
    await page.keyboard.press('Enter')
    await page.keyboard.press('Tab') // weight
    await expect(dialog.getByLabel('Cân nặng (kg)', { exact: true })).toBeFocused()
    await page.keyboard.type('7.2')
    await dialog.getByRole('button', { name: 'Lưu khách hàng' }).focus()
    await page.keyboard.press('Enter')
    await page.waitForURL((url) => /^\/customers\/[^/]+$/.test(url.pathname) && !url.pathname.endsWith(UNCLAIMED_CUSTOMER))
    await expect(page.getByTestId('customer-name')).toHaveText('Lê Văn Phím')
    await expect(page.getByTestId('pet-card')).toHaveText([/Gạo\s*Chó/])
  })
})
