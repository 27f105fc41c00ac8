import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { backendTestRoute, chooseGoogleAccount, OWNER, signInFrom } from '../support/web-session.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const RECEPTIONIST = 'hoa.le@anbinhvet.vn'
const OPEN_INVITE_TOKEN = 'inv-open-7f3a9c2e'

test.beforeEach(async () => {
  await backendTestRoute('reset')
})

const snackbar = (page: Page, text: string): Locator => page.getByText(text, { exact: true })

async function openSettings(page: Page, email = OWNER): Promise<void> {
  await signInFrom(page, '/settings', email)
  await expect(page.getByTestId('clinic-profile-card')).toBeVisible()
}

/** A picture the browser can decode, drawn on a canvas in the page. */
async function pictureBytes(page: Page, colour: string): Promise<Buffer> {
  const base64 = await page.evaluate((fill) => {
    const canvas = document.createElement('canvas')
    canvas.width = 120
    canvas.height = 90
    const context = canvas.getContext('2d')!
    context.fillStyle = fill
    context.fillRect(0, 0, 120, 90)
    return canvas.toDataURL('image/png').split(',')[1] ?? ''
  }, colour)
  return Buffer.from(base64, 'base64')
}

async function backendGet(page: Page, path: string): Promise<unknown> {
  const { token, providerId } = await page.evaluate(() => ({
    token: localStorage.getItem('auth_token'),
    providerId: localStorage.getItem('current_provider_id'),
  }))
  const response = await fetch(`${DEMO_BACKEND_URL}${path}`, { headers: { Authorization: `Bearer ${token}`, 'X-Provider-Id': providerId ?? '' } })
  expect(response.ok).toBe(true)
  return response.json()
}

test.describe('clinic settings', () => {
  test('an owner closes Saturday, saves the week, and the board calendar shades the whole day', async ({ page }) => {
    await openSettings(page)
    await page.screenshot({ path: `${ARTIFACTS}settings.png`, fullPage: true })
    await page.getByTestId('working-hours-card').screenshot({ path: `${ARTIFACTS}settings-working-hours.png` })
    await page.getByTestId('staff-card').screenshot({ path: `${ARTIFACTS}settings-staff.png` })
    const saturday = page.getByTestId('day-6')
    await saturday.getByRole('switch', { name: 'Mở cửa Thứ Bảy' }).click()
    await expect(saturday).toContainText('Đóng cửa')

    // Copying Monday leaves the weekend alone.
    await page.getByRole('button', { name: 'Áp dụng giờ Thứ Hai cho các ngày trong tuần' }).click()
    await expect(saturday).toContainText('Đóng cửa')

    await page.getByTestId('save-week').click()
    await expect(snackbar(page, 'Đã lưu giờ làm việc')).toBeVisible()
    const profile = (await backendGet(page, '/api/v1/provider')) as { workingHoursSchedule: { dayOfWeek: number; isClosed: boolean }[] }
    expect(profile.workingHoursSchedule.find((day) => day.dayOfWeek === 6)?.isClosed).toBe(true)

    await page.getByRole('link', { name: 'Lịch hẹn' }).first().click()
    await page.getByRole('tab', { name: 'Lịch' }).click()
    await page.getByRole('button', { name: 'Tuần' }).click()
    const calendar = page.getByTestId('appointment-calendar')
    const saturdayShade = calendar.locator('.fc-timegrid-col.fc-day-sat .fc-non-business')
    const sundayShade = calendar.locator('.fc-timegrid-col.fc-day-sun .fc-non-business')
    await expect(saturdayShade).toHaveCount(1)
    const [sat, sun] = [await saturdayShade.boundingBox(), await sundayShade.boundingBox()]
    expect(Math.round(sat!.height)).toBe(Math.round(sun!.height))
  })

  test('an invalid week is not sent and says why', async ({ page }) => {
    await openSettings(page)
    const monday = page.getByTestId('day-1')
    await monday.getByRole('button', { name: 'Giờ đóng cửa Thứ Hai' }).click()
    await page.getByRole('dialog', { name: 'Giờ đóng cửa Thứ Hai' }).getByRole('listbox', { name: 'Giờ' }).getByRole('option', { name: '07' }).click()
    await monday.getByRole('button', { name: 'Giờ đóng cửa Thứ Hai' }).click()
    await expect(monday.getByText('Giờ đóng cửa phải sau giờ mở cửa')).toBeVisible()
    let sent = false
    page.on('request', (request) => {
      if (request.url().endsWith('/api/v1/provider/working-hours')) sent = true
    })
    await page.getByTestId('save-week').click()
    await expect(snackbar(page, 'Vui lòng kiểm tra lại giờ làm việc, giờ đóng cửa phải sau giờ mở cửa và giờ nghỉ trưa phải hợp lệ')).toBeVisible()
    expect(sent).toBe(false)
  })

  test('the profile refuses a bad phone, e-mail and coordinate, then saves and the clinic card follows', async ({ page }) => {
    await openSettings(page)
    const card = page.getByTestId('clinic-profile-card')
    await card.getByLabel('Số điện thoại').fill('090123456a')
    await card.getByLabel('Email').fill('lienhe@anbinh')
    await card.getByLabel('Vĩ độ (latitude)').fill('abc')
    await card.getByTestId('save-profile').click()
    await expect(card.getByText('Số điện thoại không đúng định dạng')).toBeVisible()
    await expect(card.getByText('Email không đúng định dạng')).toBeVisible()
    await expect(card.getByText('Vĩ độ phải là số từ -90 đến 90')).toBeVisible()

    await card.getByLabel('Số điện thoại').fill('+84 901-234-567')
    await card.getByLabel('Email').fill('lienhe@anbinhvet.vn')
    await card.getByLabel('Vĩ độ (latitude)').fill('20.8449')
    await card.getByLabel('Tên phòng khám').fill('Phòng khám thú y An Bình Mới')
    await card.getByTestId('save-profile').click()
    await expect(snackbar(page, 'Đã lưu thông tin phòng khám')).toBeVisible()
    await expect(page.getByTestId('clinic-name')).toHaveText('Phòng khám thú y An Bình Mới')
    const profile = (await backendGet(page, '/api/v1/provider')) as { latitude: number; phone: string }
    expect(profile).toMatchObject({ latitude: 20.8449, phone: '+84 901-234-567' })
  })

  test('a logo that is not a picture is refused; a picture is cropped and saved with the profile', async ({ page }) => {
    await openSettings(page)
    const card = page.getByTestId('clinic-profile-card')
    const chooser = card.getByTestId('picture-file')
    await chooser.setInputFiles({ name: 'bang-gia.pdf', mimeType: 'application/pdf', buffer: Buffer.from('%PDF-1.4') })
    await expect(snackbar(page, 'Vui lòng chọn file ảnh')).toBeVisible()
    await expect(page.getByRole('dialog', { name: 'Cắt logo phòng khám' })).toHaveCount(0)

    await chooser.setInputFiles({ name: 'logo.png', mimeType: 'image/png', buffer: await pictureBytes(page, '#0f766e') })
    const crop = page.getByRole('dialog', { name: 'Cắt logo phòng khám' })
    await expect(crop).toBeVisible()
    await page.screenshot({ path: `${ARTIFACTS}settings-logo-crop.png` })
    await crop.getByRole('button', { name: 'Lưu ảnh' }).click()
    await expect(crop).toBeHidden()
    await expect(card.getByTestId('logo-picture')).toHaveAttribute('src', /^blob:/)
    await card.getByTestId('save-profile').click()
    await expect(snackbar(page, 'Đã lưu thông tin phòng khám')).toBeVisible()
    await expect(card.getByTestId('logo-picture')).toHaveAttribute('src', new RegExp(`^${DEMO_BACKEND_URL}/files/profile-pictures/`))
  })
})

test.describe('staff and invitations', () => {
  test('invite by keyboard, copy a link, accept it in another browser, revoke the new one', async ({ page, context, browser }) => {
    test.setTimeout(150_000)
    await context.grantPermissions(['clipboard-read', 'clipboard-write'])
    await openSettings(page)
    await expect(page.getByTestId('staff-table').getByRole('columnheader', { name: 'Hành động' })).toBeVisible()

    // Keyboard alone: reach "Mời nhân viên", fill the popup, send.
    await page.getByTestId('save-week').focus()
    for (let i = 0; i < 80; i++) {
      await page.keyboard.press('Tab')
      if (await page.getByTestId('invite-staff').evaluate((element) => element === document.activeElement)) break
    }
    await expect(page.getByTestId('invite-staff')).toBeFocused()
    await page.keyboard.press('Enter')
    const popup = page.getByRole('dialog', { name: 'Mời nhân viên' })
    await expect(popup.getByLabel('Email')).toBeFocused()
    await page.keyboard.type('moi@')
    await popup.getByRole('button', { name: 'Gửi lời mời' }).focus()
    await page.keyboard.press('Enter')
    await expect(popup.getByText('Email không đúng định dạng')).toBeVisible()
    await popup.getByLabel('Email').focus()
    await page.keyboard.press('ControlOrMeta+a')
    await page.keyboard.type('nhanvien.moi@gmail.com')
    await expect(popup.getByText('Email không đúng định dạng')).toHaveCount(0)
    await page.screenshot({ path: `${ARTIFACTS}settings-invite.png` })
    await popup.getByRole('button', { name: 'Gửi lời mời' }).focus()
    await page.keyboard.press('Enter')
    await expect(snackbar(page, 'Đã gửi lời mời qua email')).toBeVisible()
    await expect(popup).toBeHidden()
    const fresh = page.getByTestId('invite-nhanvien.moi@gmail.com')
    await expect(fresh).toContainText('Nhân viên (Staff) · Hết hạn')

    // Copy the seeded invitation's link and accept it in a second browser.
    const seeded = page.getByTestId('invite-khach.moi@gmail.com')
    await seeded.getByRole('button', { name: 'Copy link mời (gửi tay nếu email chưa gửi được)' }).click()
    await expect(snackbar(page, 'Đã copy link mời — gửi cho nhân viên qua Zalo/SMS nếu email chưa nhận được')).toBeVisible()
    const link = await page.evaluate(() => navigator.clipboard.readText())
    expect(link).toBe(`${new URL(page.url()).origin}/invite/${OPEN_INVITE_TOKEN}`)

    const other = await browser.newContext()
    const invitee = await other.newPage()
    await invitee.goto(link)
    await expect(invitee.getByRole('heading', { name: 'Lời mời tham gia' })).toBeVisible()
    await chooseGoogleAccount(invitee, 'khach.moi@gmail.com')
    await invitee.waitForURL((url) => url.pathname === '/')
    await expect(invitee.getByText('Đã tham gia phòng khám thành công!')).toBeVisible()
    await other.close()

    await page.reload()
    await expect(page.getByTestId('staff-khach.moi@gmail.com')).toBeVisible()
    await expect(page.getByTestId('invite-khach.moi@gmail.com')).toHaveCount(0)

    // Revoke the new invitation.
    await fresh.getByRole('button', { name: 'Thu hồi lời mời' }).click()
    const confirm = page.getByRole('dialog', { name: 'Thu hồi lời mời' })
    await expect(confirm).toContainText('Thu hồi lời mời gửi tới "nhanvien.moi@gmail.com"?')
    await confirm.getByRole('button', { name: 'Thu hồi' }).click()
    await expect(snackbar(page, 'Đã thu hồi lời mời')).toBeVisible()
    await expect(page.getByTestId('open-invites')).toHaveCount(0)
  })

  test('without a clipboard the link is shown to copy by hand', async ({ page }) => {
    await page.addInitScript(() => {
      Object.defineProperty(navigator, 'clipboard', { value: { writeText: () => Promise.reject(new Error('denied')) }, configurable: true })
    })
    await openSettings(page)
    await page.getByTestId('invite-khach.moi@gmail.com').getByRole('button', { name: 'Copy link mời (gửi tay nếu email chưa gửi được)' }).click()
    await expect(snackbar(page, 'Không thể copy link')).toBeVisible()
    const manual = page.getByTestId('manual-invite-link')
    await expect(manual.getByRole('textbox', { name: 'Link mời' })).toHaveValue(`${new URL(page.url()).origin}/invite/${OPEN_INVITE_TOKEN}`)
  })

  test('an owner changes a role; the last owner cannot be removed', async ({ page }) => {
    await openSettings(page)
    const vet = page.getByTestId('staff-minh.tran@anbinhvet.vn')
    await vet.getByRole('button', { name: 'Vai trò của Trần Quang Minh' }).click()
    await page.getByRole('option', { name: 'Lễ tân (Receptionist)' }).click()
    await expect(snackbar(page, 'Đã cập nhật vai trò')).toBeVisible()

    const owner = page.getByTestId(`staff-${OWNER}`)
    await owner.getByRole('button', { name: 'Gỡ khỏi phòng khám' }).click()
    const confirm = page.getByRole('dialog', { name: 'Gỡ nhân viên' })
    await expect(confirm).toContainText('Gỡ "Nguyễn Thị Lan" khỏi phòng khám? Người này sẽ mất quyền truy cập ngay lập tức.')
    await confirm.getByRole('button', { name: 'Gỡ', exact: true }).click()
    await expect(page.getByText(/chủ phòng khám duy nhất/)).toBeVisible()
    await expect(owner).toBeVisible()
  })

  test('a non-owner sees roles as badges, no invite button and no action column, but the open invitations', async ({ page }) => {
    await openSettings(page, RECEPTIONIST)
    const staff = page.getByTestId('staff-card')
    await expect(staff.getByTestId('staff-table')).toBeVisible()
    await expect(page.getByTestId('invite-staff')).toHaveCount(0)
    await expect(staff.getByRole('columnheader', { name: 'Hành động' })).toHaveCount(0)
    await expect(staff.getByTestId(`staff-${OWNER}`)).toContainText('Chủ phòng khám (Owner)')
    await expect(staff.getByRole('button', { name: /^Vai trò của/ })).toHaveCount(0)
    await expect(page.getByTestId('invite-khach.moi@gmail.com').getByRole('button', { name: 'Thu hồi lời mời' })).toBeVisible()
    await staff.screenshot({ path: `${ARTIFACTS}settings-staff-non-owner.png` })
  })
})

test.describe('user settings', () => {
  test('a new name and avatar reach the header at once; a text file is refused', async ({ page }) => {
    await signInFrom(page, '/user-settings')
    const screen = page.getByTestId('user-settings')
    await expect(screen.getByLabel('Họ và tên')).toHaveValue('Nguyễn Thị Lan')
    await page.screenshot({ path: `${ARTIFACTS}user-settings.png`, fullPage: true })

    const chooser = screen.getByTestId('picture-file')
    await chooser.setInputFiles({ name: 'ghi-chu.txt', mimeType: 'text/plain', buffer: Buffer.from('xin chào') })
    await expect(snackbar(page, 'Vui lòng chọn một tệp ảnh')).toBeVisible()

    await screen.getByLabel('Họ và tên').fill('   ')
    await screen.getByTestId('save-user').click()
    await expect(screen.getByText('Vui lòng nhập họ và tên')).toBeVisible()

    await chooser.setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: await pictureBytes(page, '#f59e0b') })
    const crop = page.getByRole('dialog', { name: 'Cắt ảnh đại diện' })
    await expect(crop).toBeVisible()
    await page.screenshot({ path: `${ARTIFACTS}user-settings-crop.png` })
    await crop.getByRole('button', { name: 'Lưu ảnh' }).click()
    await expect(crop).toBeHidden()

    await screen.getByLabel('Họ và tên').fill('  Lan Nguyễn  ')
    await screen.getByTestId('save-user').click()
    await expect(snackbar(page, 'Đã cập nhật hồ sơ')).toBeVisible()
    const header = page.getByTestId('user-menu-trigger')
    await expect(header).toContainText('Lan Nguyễn')
    await expect(header.locator('img')).toHaveAttribute('src', new RegExp(`^${DEMO_BACKEND_URL}/files/profile-pictures/`))
    await expect(screen.getByLabel('Họ và tên')).toHaveValue('Lan Nguyễn')
  })

  test('works by keyboard alone: the picture chooser opens from the keyboard, a new name is saved', async ({ page }) => {
    await signInFrom(page, '/user-settings')
    const screen = page.getByTestId('user-settings')
    const save = screen.getByTestId('save-user')
    const name = screen.getByLabel('Họ và tên')
    await expect(name).toHaveValue('Nguyễn Thị Lan')
    await save.focus()
    await page.keyboard.press('Tab')
    await expect(screen.getByRole('button', { name: 'Đổi ảnh đại diện' })).toBeFocused()
    const chooser = page.waitForEvent('filechooser')
    await page.keyboard.press('Enter')
    expect((await chooser).isMultiple()).toBe(false)

    await page.keyboard.press('Tab')
    await expect(name).toBeFocused()
    await page.keyboard.press('Control+a')
    await page.keyboard.type('Lan Nguyễn')
    await page.keyboard.press('Shift+Tab')
    await page.keyboard.press('Shift+Tab')
    await expect(save).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(snackbar(page, 'Đã cập nhật hồ sơ')).toBeVisible()
    await expect(page.getByTestId('user-menu-trigger')).toContainText('Lan Nguyễn')
  })
})
