import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { backendCall, backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const HOSTILE = '<img src=x onerror=alert(1)>'

interface Guide {
  id: string
  title: string
  content: string | null
  status: string
}

test.beforeEach(async () => {
  test.setTimeout(120_000)
  await resetDemoBackend()
})

const card = (page: Page, title: string): Locator => page.getByTestId('guide-card').filter({ hasText: title })
const snackbar = (page: Page, text: string): Locator => page.locator('[aria-live="polite"]').getByText(text, { exact: true })
const editorArea = (page: Page): Locator => page.getByTestId('rich-editor-area')

async function openScreen(page: Page): Promise<void> {
  await signInFrom(page, '/care-guides')
  await expect(page.getByTestId('guide-card').first()).toBeVisible()
}

async function guideTitled(page: Page, title: string): Promise<Guide> {
  const guides = await backendGet<Guide[]>(page, '/api/v1/care-guides')
  const guide = guides.find((candidate) => candidate.title === title)
  expect(guide, `a guide titled ${title}`).toBeDefined()
  return guide as Guide
}

test.describe('care guides', () => {
  test('an AI draft is edited, published and unpublished', async ({ page }) => {
    await openScreen(page)
    await page.screenshot({ path: `${ARTIFACTS}care-guides.png`, fullPage: true })

    await page.getByRole('button', { name: 'Tạo bằng AI' }).click()
    await page.getByLabel('Chủ đề', { exact: true }).click()
    await page.getByRole('option', { name: 'Dinh dưỡng', exact: true }).click()
    await page.getByLabel('Gợi ý cụ thể (không bắt buộc)').fill('mèo mới về nhà')
    await page.getByRole('button', { name: 'Tạo nháp' }).click()
    await expect(snackbar(page, 'AI đã tạo bản nháp — xem lại và chỉnh trước khi xuất bản')).toBeVisible()

    const dialog = page.getByRole('dialog', { name: 'Sửa bài cẩm nang' })
    await expect(dialog).toBeVisible()
    const draftTitle = 'Dinh dưỡng cho thú cưng: mèo mới về nhà'
    await expect(page.getByLabel('Tiêu đề', { exact: true })).toHaveValue(draftTitle)
    await expect(editorArea(page).locator('h2')).toHaveText('Chế độ dinh dưỡng')
    await expect(editorArea(page).locator('ul li')).toHaveCount(3)
    await expect(page.getByRole('dialog', { name: 'Tạo bài bằng AI' })).toBeHidden()
    await page.screenshot({ path: `${ARTIFACTS}care-guides-editor.png` })

    await editorArea(page).locator('blockquote p').click()
    await page.keyboard.press('End')
    await page.keyboard.press('Enter')
    await page.keyboard.press('Enter')
    await page.keyboard.type('Ghi chú của phòng khám')
    await page.getByLabel('Tiêu đề', { exact: true }).fill('Mèo mới về nhà ăn gì?')
    await dialog.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Đã lưu bài viết')).toBeVisible()
    await expect(dialog).toBeHidden()

    const saved = await guideTitled(page, 'Mèo mới về nhà ăn gì?')
    expect(saved.content).toContain('- Chia khẩu phần theo cân nặng và độ tuổi\n- Tránh hành')
    expect(saved.content?.trimEnd().endsWith('Ghi chú của phòng khám')).toBe(true)

    const guide = card(page, 'Mèo mới về nhà ăn gì?')
    await expect(guide.getByTestId('guide-ai')).toHaveText('AI')
    await guide.getByRole('button', { name: 'Xuất bản' }).click()
    await expect(snackbar(page, 'Đã xuất bản')).toBeVisible()
    await expect(guide.getByTestId('guide-status')).toHaveText('Đã xuất bản')
    await guide.getByRole('button', { name: 'Gỡ' }).click()
    await expect(snackbar(page, 'Đã gỡ khỏi xuất bản')).toBeVisible()
    await expect(guide.getByTestId('guide-status')).toHaveText('Nháp')
  })

  test('markup in a guide shows as text and runs nothing', async ({ page }) => {
    const dialogs: string[] = []
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message())
      void dialog.dismiss()
    })
    await openScreen(page)
    await backendCall(page, 'POST', '/api/v1/care-guides', {
      title: HOSTILE,
      summary: HOSTILE,
      content: `Trước ${HOSTILE} sau\n\n<script>alert(2)</script>`,
      species: 'ALL',
      ageStage: 'ALL',
      category: 'GENERAL',
      readMinutes: 2,
    })
    await page.reload()
    const hostile = card(page, HOSTILE)
    await expect(hostile.getByTestId('guide-title')).toHaveText(HOSTILE)
    await hostile.getByRole('button', { name: 'Sửa' }).click()
    await expect(editorArea(page)).toContainText(`Trước ${HOSTILE} sau`)
    await expect(editorArea(page)).toContainText('<script>alert(2)</script>')
    await expect(page.locator('img[src="x"]')).toHaveCount(0)
    await expect(editorArea(page).locator('script')).toHaveCount(0)
    expect(dialogs).toEqual([])
  })

  test('a guide keeps its image, its links and its HTML through the editor', async ({ page }) => {
    await openScreen(page)
    const content = 'Mở đầu\n\n![Bé tắm](https://example.com/be-tam.png "Ảnh")\n\nXem [hướng dẫn](https://example.com/huong-dan) và <b>lưu ý</b> <span style="color:red">đỏ</span>'
    await backendCall(page, 'POST', '/api/v1/care-guides', {
      title: 'Bài có ảnh và liên kết',
      summary: '',
      content,
      species: 'ALL',
      ageStage: 'ALL',
      category: 'GENERAL',
      readMinutes: 2,
    })
    await page.reload()
    await card(page, 'Bài có ảnh và liên kết').getByRole('button', { name: 'Sửa' }).click()
    const dialog = page.getByRole('dialog', { name: 'Sửa bài cẩm nang' })
    await editorArea(page).getByText('Mở đầu').click()
    await page.keyboard.press('End')
    await page.keyboard.type('!')
    await dialog.getByRole('button', { name: 'Lưu', exact: true }).click()
    await expect(snackbar(page, 'Đã lưu bài viết')).toBeVisible()

    const saved = await guideTitled(page, 'Bài có ảnh và liên kết')
    expect(saved.content).toBe(content.replace('Mở đầu', 'Mở đầu!'))
    await card(page, 'Bài có ảnh và liên kết').getByRole('button', { name: 'Sửa' }).click()
    await expect(editorArea(page).locator('img[src="https://example.com/be-tam.png"]')).toBeVisible()
    await expect(editorArea(page).locator('[data-markdown-link="https://example.com/huong-dan"]')).toHaveText('hướng dẫn')
    await expect(editorArea(page)).toContainText('<b>lưu ý</b> <span style="color:red">đỏ</span>')
    await expect(editorArea(page).locator('a, b, span[style]')).toHaveCount(0)
  })

  test('works by keyboard alone, the editor included', async ({ page }) => {
    await openScreen(page)
    const write = page.getByRole('button', { name: 'Viết mới' })
    await write.focus()
    await page.keyboard.press('Enter')
    const dialog = page.getByRole('dialog', { name: 'Bài cẩm nang mới' })
    await expect(dialog).toBeVisible()
    await expect(page.getByLabel('Tiêu đề', { exact: true })).toBeFocused()
    await page.keyboard.type('Bài viết bằng bàn phím')

    for (let step = 0; step < 25; step += 1) {
      if (await editorArea(page).evaluate((area) => area === document.activeElement)) break
      await page.keyboard.press('Tab')
    }
    await expect(editorArea(page)).toBeFocused()
    await page.keyboard.type('Ý chính')
    await page.keyboard.press('Shift+Tab')
    await expect(dialog.getByRole('button', { name: 'Trích dẫn' })).toBeFocused()
    for (let step = 0; step < 4; step += 1) await page.keyboard.press('Shift+Tab')
    await expect(dialog.getByRole('button', { name: 'Tiêu đề lớn' })).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(editorArea(page).locator('h2')).toHaveText('Ý chính')
    await expect(dialog.getByRole('button', { name: 'Tiêu đề lớn' })).toHaveAttribute('aria-pressed', 'true')
    await editorArea(page).focus()
    await page.keyboard.press('End')
    await page.keyboard.press('Enter')
    await page.keyboard.press('Control+b')
    await page.keyboard.type('đậm')
    await page.keyboard.press('Control+b')
    await page.keyboard.press('Shift+Enter')
    await page.keyboard.type('dòng sau')

    for (let step = 0; step < 10; step += 1) {
      if (await dialog.getByRole('button', { name: 'Lưu', exact: true }).evaluate((button) => button === document.activeElement)) break
      await page.keyboard.press('Tab')
    }
    await page.keyboard.press('Enter')
    await expect(snackbar(page, 'Đã tạo bài viết')).toBeVisible()
    const saved = await guideTitled(page, 'Bài viết bằng bàn phím')
    expect(saved.content).toBe('## Ý chính\n\n**đậm**\ndòng sau')
    await expect(write).toBeFocused()
  })
})
