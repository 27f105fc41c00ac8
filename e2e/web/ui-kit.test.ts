/**
 * The shared UI kit in real Chromium, driven from the keyboard: popup, confirm
 * dialog, snackbar, picture viewer, crop popup and picture shrinking, on the
 * test-only harness page built from e2e/harness.
 */
import { execFileSync } from 'node:child_process'
import { existsSync, mkdirSync } from 'node:fs'
import { dirname, join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { expect, test, type Page } from '@playwright/test'
import { startStaticServer } from '../support/static-server.ts'

const e2eRoot = join(dirname(fileURLToPath(import.meta.url)), '..')
const repoRoot = join(e2eRoot, '..')
const harnessDist = join(e2eRoot, 'harness', 'dist')
const HARNESS_PORT = Number(process.env.CLINORA_UI_KIT_PORT ?? 4391)
const harnessUrl = `http://127.0.0.1:${HARNESS_PORT}/`

let stopServer: (() => Promise<void>) | undefined

test.beforeAll(async () => {
  test.setTimeout(180_000)
  if (process.env.CLINORA_UI_KIT_PREBUILT !== '1' || !existsSync(join(harnessDist, 'index.html'))) {
    execFileSync('npx', ['vite', 'build', '-c', 'e2e/harness/vite.config.ts'], { cwd: repoRoot, stdio: 'inherit' })
  }
  stopServer = await startStaticServer(harnessDist, HARNESS_PORT)
})

test.afterAll(async () => {
  await stopServer?.()
})

async function openHarness(page: Page): Promise<void> {
  await page.goto(harnessUrl)
  await expect(page.locator('body[data-ready="true"]')).toBeAttached()
}

/** Moves the keyboard focus onto `testId` with Tab presses only. */
async function tabTo(page: Page, testId: string): Promise<void> {
  for (let presses = 0; presses < 60; presses += 1) {
    const focused = await page.evaluate(() => document.activeElement?.getAttribute('data-testid') ?? '')
    if (focused === testId) return
    await page.keyboard.press('Tab')
  }
  throw new Error(`Tab never reached ${testId}`)
}

const focusedTestId = (page: Page) => page.evaluate(() => document.activeElement?.getAttribute('data-testid') ?? '')

test.describe('UI kit overlays', () => {
  test.beforeEach(async ({ page }) => {
    await openHarness(page)
  })

  test('popup: opens from the keyboard, traps focus, Escape closes back to the opener', async ({ page }) => {
    await tabTo(page, 'open-popup')
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog', { name: 'Hồ sơ thú cưng' })
    await expect(dialog).toBeVisible()
    await expect(dialog).toHaveAttribute('aria-modal', 'true')
    await expect(page.getByLabel('Tên bé')).toBeFocused()
    await page.keyboard.type('Milo')
    for (let i = 0; i < 8; i += 1) {
      await page.keyboard.press('Tab')
      expect(await dialog.evaluate((box) => box.contains(document.activeElement))).toBe(true)
    }
    await expect(dialog.getByRole('button', { name: 'Hủy' })).toBeVisible()
    await page.keyboard.press('Escape')
    await expect(dialog).toBeHidden()
    expect(await focusedTestId(page)).toBe('open-popup')
    await expect(page.getByLabel('Tên thú cưng')).toHaveValue('Milo')

    await page.keyboard.press('Enter')
    await expect(dialog).toBeVisible()
    await dialog.getByRole('button', { name: 'Xác nhận' }).focus()
    await page.keyboard.press('Enter')
    await expect(dialog).toBeHidden()
    await expect(page.getByRole('status').filter({ hasText: 'Đã lưu hồ sơ bé Milo' })).toBeVisible()
  })

  test('popup: Tab reaches an editable region and the open dropdown panel, and never leaves the box', async ({ page }) => {
    await page.getByTestId('open-popup').click()
    const dialog = page.getByRole('dialog', { name: 'Hồ sơ thú cưng' })
    await expect(page.getByLabel('Tên bé')).toBeFocused()
    const notes = dialog.getByRole('textbox', { name: 'Ghi chú' })

    // Forwards: name field, species dropdown, notes; the typed text lands in the region.
    await page.keyboard.press('Tab')
    await page.keyboard.press('Tab')
    await expect(notes).toBeFocused()
    await page.keyboard.type('Bé ăn ít')
    await expect(notes).toHaveText('Bé ăn ít')

    // Backwards from the close cross (the first stop) wraps to the last button, then on to the notes.
    await dialog.getByRole('button', { name: 'Đóng' }).focus()
    await page.keyboard.press('Shift+Tab')
    await expect(dialog.getByRole('button', { name: 'Xác nhận' })).toBeFocused()
    await page.keyboard.press('Shift+Tab')
    await page.keyboard.press('Shift+Tab')
    await expect(notes).toBeFocused()

    // The dropdown's panel is part of the box: its list takes the focus and Escape closes only the panel.
    const species = dialog.getByRole('button', { name: 'Loài' })
    await species.focus()
    await page.keyboard.press('ArrowDown')
    const list = dialog.getByRole('listbox')
    await expect(list).toBeFocused()
    await page.keyboard.press('Escape')
    await expect(list).toBeHidden()
    await expect(dialog).toBeVisible()
    await expect(species).toBeFocused()
  })

  test('popup: selecting text by dragging out of a field onto the backdrop keeps it open', async ({ page }) => {
    await page.getByTestId('open-popup').click()
    const dialog = page.getByRole('dialog', { name: 'Hồ sơ thú cưng' })
    const field = page.getByLabel('Tên bé')
    await field.fill('Milo Mập')
    const box = (await field.boundingBox())!
    await page.mouse.move(box.x + box.width - 4, box.y + box.height / 2)
    await page.mouse.down()
    await page.mouse.move(8, 8, { steps: 8 })
    await page.mouse.up()
    // The screen's own open flag: the box may still be fading out when it is already closed.
    await expect(page.getByTestId('popup-state')).toHaveText('open')
    await expect(dialog).toBeVisible()
    await expect(field).toHaveValue('Milo Mập')

    await page.mouse.click(8, 8)
    await expect(page.getByTestId('popup-state')).toHaveText('closed')
    await expect(dialog).toBeHidden()
  })

  test('confirm dialog: busy while the action runs, closes after it, snackbar announces and leaves after 3 s', async ({ page }) => {
    await tabTo(page, 'delete-service')
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog', { name: 'Xóa dịch vụ' })
    await expect(dialog).toContainText('Bạn có chắc muốn xóa dịch vụ "Tắm spa"?')
    await expect(dialog.getByRole('button', { name: 'Huỷ' })).toBeVisible()
    const confirm = dialog.getByRole('button', { name: 'Xóa' })
    await confirm.focus()
    await page.keyboard.press('Enter')
    await expect(confirm).toBeDisabled()
    await expect(dialog).toHaveAttribute('aria-busy', 'true')
    await expect(dialog).toBeHidden()
    const toast = page.locator('[aria-live="polite"]').getByText('Đã xóa dịch vụ "Tắm spa"')
    await expect(toast).toBeVisible()
    expect(await focusedTestId(page)).toBe('delete-service')
    await expect(toast).toBeHidden({ timeout: 6_000 })

    await page.keyboard.press('Enter')
    await expect(dialog).toBeVisible()
    await page.keyboard.press('Escape')
    await expect(dialog).toBeHidden()
  })

  test('image viewer: arrows step with wrap-around, Escape closes and unlocks the page', async ({ page }) => {
    await tabTo(page, 'open-viewer')
    await page.keyboard.press('Enter')
    const viewer = page.getByRole('dialog', { name: 'Xem ảnh' })
    await expect(viewer).toBeVisible()
    await expect(viewer.getByText('1 / 3')).toBeVisible()
    expect(await page.evaluate(() => document.body.style.overflow)).toBe('hidden')
    await page.keyboard.press('ArrowRight')
    await expect(viewer.getByText('2 / 3')).toBeVisible()
    await page.keyboard.press('ArrowLeft')
    await page.keyboard.press('ArrowLeft')
    await expect(viewer.getByText('3 / 3')).toBeVisible()
    await expect(viewer.getByRole('button', { name: 'Ảnh 3' })).toHaveAttribute('aria-current', 'true')
    await page.keyboard.press('Escape')
    await expect(viewer).toBeHidden()
    expect(await page.evaluate(() => document.body.style.overflow)).toBe('')
    expect(await focusedTestId(page)).toBe('open-viewer')
  })

  test('crop popup: starts on the centre, arrow keys and zoom keep the picture covering, saves a 480 px JPEG', async ({ page }) => {
    await tabTo(page, 'open-crop')
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog', { name: 'Cắt ảnh đại diện' })
    await expect(dialog).toContainText('Kéo ảnh để di chuyển, dùng thanh trượt để phóng to/thu nhỏ')
    const slider = dialog.getByRole('slider', { name: 'Thu phóng' })
    await expect(slider).toBeEnabled()

    // Centre first: the middle (green) band of the 3000 × 1000 stripes.
    await dialog.getByRole('button', { name: 'Lưu ảnh' }).focus()
    await page.keyboard.press('Enter')
    await expect(dialog).toBeHidden()
    const result = page.getByTestId('crop-result')
    await expect(result).not.toBeEmpty()
    expect(JSON.parse((await result.textContent()) ?? '{}')).toEqual({ name: 'avatar.jpg', type: 'image/jpeg', width: 480, height: 480, centre: 'green' })

    // Arrow keys move the picture right as far as it can go: the left (red) band shows, nothing outside it.
    await tabTo(page, 'open-crop')
    await page.keyboard.press('Enter')
    await expect(slider).toBeEnabled()
    await expect(dialog.locator('[data-crop-viewport]')).toBeFocused()
    for (let i = 0; i < 40; i += 1) await page.keyboard.press('ArrowRight')
    await slider.focus()
    await page.keyboard.press('End')
    await expect(slider).toHaveValue('3')
    await page.keyboard.press('Home')
    await expect(slider).toHaveValue('1')
    const box = await dialog.locator('[data-crop-viewport]').boundingBox()
    const picture = await dialog.locator('cropper-image').boundingBox()
    expect(box && picture).toBeTruthy()
    expect(picture!.x).toBeLessThanOrEqual(box!.x + 0.5)
    expect(picture!.x + picture!.width).toBeGreaterThanOrEqual(box!.x + box!.width - 0.5)
    expect(picture!.height).toBeCloseTo(box!.height, 0)
    await dialog.getByRole('button', { name: 'Lưu ảnh' }).focus()
    await page.keyboard.press('Enter')
    await expect(dialog).toBeHidden()
    await expect.poll(async () => JSON.parse((await result.textContent()) || '{}').centre).toBe('red')
  })

  test('crop popup: the pointer drags the picture through cropperjs and stays clamped', async ({ page }) => {
    await page.getByTestId('open-crop').click()
    const dialog = page.getByRole('dialog', { name: 'Cắt ảnh đại diện' })
    await expect(dialog.getByRole('slider', { name: 'Thu phóng' })).toBeEnabled()
    const viewport = (await dialog.locator('[data-crop-viewport]').boundingBox())!
    await page.mouse.move(viewport.x + 140, viewport.y + 140)
    await page.mouse.down()
    await page.mouse.move(viewport.x - 600, viewport.y + 300, { steps: 12 })
    await page.mouse.up()
    const picture = (await dialog.locator('cropper-image').boundingBox())!
    expect(picture.x + picture.width).toBeCloseTo(viewport.x + viewport.width, 0)
    expect(picture.y).toBeCloseTo(viewport.y, 0)
    await dialog.getByRole('button', { name: 'Lưu ảnh' }).click()
    await expect.poll(async () => JSON.parse((await page.getByTestId('crop-result').textContent()) || '{}').centre).toBe('blue')
  })

  test('crop popup: a file that is not a picture is reported, not left spinning', async ({ page }) => {
    await tabTo(page, 'open-broken-crop')
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog', { name: 'Cắt ảnh đại diện' })
    await expect(dialog.getByRole('alert')).toHaveText('Không thể đọc ảnh')
    await expect(dialog.locator('.fa-spin')).toHaveCount(0)
    await dialog.getByRole('button', { name: 'Lưu ảnh' }).click()
    await expect(dialog).toBeVisible()
    await expect(page.getByTestId('crop-result')).toBeEmpty()
    await page.keyboard.press('Escape')
    await expect(dialog).toBeHidden()
  })

  test('compressImage: a 4000 × 3000 JPEG becomes a smaller 1920 × 1440 JPEG; a text file passes unchanged', async ({ page }) => {
    await page.getByTestId('compress-jpeg').click()
    const result = page.getByTestId('compress-result')
    await expect(result).not.toBeEmpty({ timeout: 20_000 })
    expect(JSON.parse((await result.textContent()) ?? '{}')).toEqual({
      unchanged: false,
      name: 'visit.jpg',
      type: 'image/jpeg',
      smaller: true,
      width: 1920,
      height: 1440,
    })
    await page.getByTestId('compress-text').click()
    await expect(result).toContainText('"unchanged":true')
  })

  test('screenshot of the kit with an open dropdown and a snackbar', async ({ page }) => {
    await page.getByLabel('Giá').focus()
    await page.keyboard.press('End')
    await page.keyboard.type('5')
    await expect(page.getByLabel('Giá')).toHaveValue('15.000.005')
    await page.getByRole('button', { name: 'Thông báo' }).hover()
    await page.getByRole('button', { name: 'Thông báo' }).click()
    const species = page.getByRole('button', { name: 'Loài', exact: true }).first()
    await species.focus()
    await page.keyboard.press('ArrowDown')
    await expect(page.getByRole('listbox')).toBeVisible()
    await page.keyboard.type('cc')
    await expect(page.getByRole('option')).toHaveText(['Chim cảnh'])
    mkdirSync(join(e2eRoot, 'artifacts'), { recursive: true })
    await page.screenshot({ path: join(e2eRoot, 'artifacts', 'ui-kit.png'), fullPage: true })
    await page.keyboard.press('Enter')
    await expect(species).toBeFocused()
    await expect(species).toHaveText('Chim cảnh')
  })
})

test.describe('UI kit floating panels', () => {
  const GAP = 6

  test.beforeEach(async ({ page }) => {
    await openHarness(page)
    await page.getByTestId('show-corner').click()
  })

  async function boxOf(locator: import('@playwright/test').Locator) {
    const box = await locator.boundingBox()
    expect(box).not.toBeNull()
    return box!
  }

  test('panels of controls in the bottom-right corner open above them and stay inside the window', async ({ page }) => {
    const viewport = page.viewportSize()!
    const corner = page.getByTestId('corner')

    const dropdown = corner.getByRole('button', { name: 'Loài (góc)' })
    await dropdown.click()
    const list = page.getByRole('listbox')
    await expect(list).toBeVisible()
    const trigger = await boxOf(dropdown)
    const panel = await boxOf(list)
    expect(panel.y + panel.height).toBeLessThanOrEqual(trigger.y)
    expect(panel.x + panel.width).toBeLessThanOrEqual(viewport.width)
    await page.keyboard.press('Escape')
    await expect(list).toBeHidden()

    // The calendar is wider than its trigger: it moves left to keep 6 px from the right edge.
    const datepicker = corner.getByRole('button', { name: 'Ngày (góc)' })
    await datepicker.click()
    const calendar = page.getByRole('dialog')
    await expect(calendar).toBeVisible()
    const dateTrigger = await boxOf(datepicker)
    const calendarBox = await boxOf(calendar)
    expect(calendarBox.width).toBeCloseTo(304, 0)
    expect(calendarBox.x + calendarBox.width).toBeCloseTo(viewport.width - GAP, 0)
    expect(calendarBox.y + calendarBox.height).toBeLessThanOrEqual(dateTrigger.y)
    expect(calendarBox.y).toBeGreaterThanOrEqual(GAP)
    await page.keyboard.press('Escape')

    // A tooltip asked for the right side, with no room there, shows on the left.
    const info = corner.getByRole('button', { name: 'Chú thích ở góc màn hình' })
    await info.hover()
    const tooltip = page.getByRole('tooltip')
    await expect(tooltip).toBeVisible()
    expect((await boxOf(tooltip)).x + (await boxOf(tooltip)).width).toBeLessThanOrEqual((await boxOf(info)).x)
  })

  test('in a window too short for the panel on either side it is pinned 6 px from the top and scrolls', async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 110 })
    await page.getByTestId('corner').getByRole('button', { name: 'Loài (góc)' }).click()
    const panel = page.locator('[role="listbox"]').locator('..')
    await expect(page.getByRole('listbox')).toBeVisible()
    const box = await boxOf(panel)
    expect(box.y).toBeCloseTo(GAP, 0)
    expect(box.y + box.height).toBeLessThanOrEqual(110 - GAP + 0.5)
    await page.keyboard.press('End')
    await expect(page.getByRole('option', { name: 'Chim cảnh' })).toBeInViewport()
  })

  test('a panel follows its trigger when the window is resized', async ({ page }) => {
    const dropdown = page.getByTestId('corner').getByRole('button', { name: 'Loài (góc)' })
    await dropdown.click()
    await expect(page.getByRole('listbox')).toBeVisible()
    await page.setViewportSize({ width: 1000, height: 700 })
    await expect
      .poll(async () => {
        const trigger = await boxOf(dropdown)
        const panel = await boxOf(page.getByRole('listbox').locator('..'))
        return Math.round(trigger.y - (panel.y + panel.height))
      })
      .toBe(GAP)
  })
})
