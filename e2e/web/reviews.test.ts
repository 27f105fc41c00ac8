import { fileURLToPath } from 'node:url'
import { expect, test, type Page } from '@playwright/test'
import { backendGet, resetDemoBackend, signInFrom } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

interface Review {
  authorName?: string
  rating: number
  comment?: string
}

test.beforeEach(async () => {
  // Signing in through the stand-in takes a while on a busy machine.
  test.setTimeout(120_000)
  await resetDemoBackend()
})

const rows = (page: Page) => page.getByTestId('reviews-table').locator('tbody tr')
const pager = (page: Page) => page.getByRole('navigation', { name: 'Phân trang' })

async function openReviews(page: Page): Promise<Review[]> {
  await signInFrom(page, '/reviews')
  const reviews = await backendGet<Review[]>(page, '/api/v1/provider/reviews')
  await expect(rows(page)).toHaveCount(Math.min(10, reviews.length))
  return reviews
}

test.describe('reviews', () => {
  test('show the average and count, and page through the loaded list', async ({ page }) => {
    const reviews = await openReviews(page)
    expect(reviews.length, 'the seed has three pages of reviews').toBeGreaterThan(20)
    const average = reviews.reduce((sum, review) => sum + review.rating, 0) / reviews.length
    await expect(page.getByTestId('average-value')).toHaveText((Math.round(average * 10) / 10).toFixed(1))
    await expect(page.getByTestId('average-tile').getByTestId('stars')).toHaveAttribute('data-lit', String(Math.round(average)))
    await expect(page.getByTestId('count-value')).toHaveText(String(reviews.length))
    await expect(rows(page).first()).toContainText(reviews[0]?.comment ?? '(Không có nhận xét)')
    // The layout scrolls inside the window: a tall window shows the whole page of ten.
    await page.setViewportSize({ width: 1280, height: 1400 })
    await page.screenshot({ path: `${ARTIFACTS}reviews.png` })
    await page.setViewportSize({ width: 1280, height: 800 })

    // The last page holds what is left over, without asking the backend again.
    const lastPage = Math.ceil(reviews.length / 10)
    let requests = 0
    page.on('request', (request) => {
      if (request.url().includes('/api/v1/provider/reviews')) requests += 1
    })
    await pager(page).getByRole('button', { name: `Trang ${lastPage}` }).click()
    const from = (lastPage - 1) * 10 + 1
    await expect(pager(page)).toContainText(`Hiển thị ${from} - ${reviews.length} của ${reviews.length} kết quả`)
    await expect(rows(page)).toHaveCount(reviews.length - from + 1)
    const lastReview = reviews.at(-1) as Review
    await expect(rows(page).last()).toContainText(lastReview.authorName ?? 'Khách hàng')

    // A larger page size returns to page 1 with everything.
    await pager(page).getByRole('button', { name: /\/ trang/ }).click()
    await page.getByRole('option', { name: '30 / trang' }).click()
    await expect(pager(page)).toContainText(`Hiển thị 1 - ${reviews.length} của ${reviews.length} kết quả`)
    await expect(rows(page)).toHaveCount(reviews.length)
    expect(requests).toBe(0)

    // A review without an author shows "Khách hàng" and the initial K.
    const anonymous = page.getByTestId('review-author').filter({ hasText: 'Khách hàng' }).first()
    await expect(anonymous).toContainText('K')
  })

  test('page by keyboard alone', async ({ page }) => {
    const reviews = await openReviews(page)
    await pager(page).getByRole('button', { name: 'Trang sau' }).focus()
    await page.keyboard.press('Enter')
    await expect(pager(page)).toContainText(`Hiển thị 11 - 20 của ${reviews.length} kết quả`)
    await expect(pager(page).getByRole('button', { name: 'Trang 2' })).toHaveAttribute('aria-current', 'page')
    await page.keyboard.press('Shift+Tab')
    await page.keyboard.press('Shift+Tab')
    await page.keyboard.press('Shift+Tab')
    await expect(pager(page).getByRole('button', { name: 'Trang 1' })).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(pager(page)).toContainText(`Hiển thị 1 - 10 của ${reviews.length} kết quả`)
  })

  test('a comment written as markup shows as text', async ({ page }) => {
    const comment = '<img src=x onerror="window.__injected = 1"><b>Rất tốt</b>'
    await page.route('**/api/v1/provider/reviews', (route) =>
      route.fulfill({ json: [{ authorName: 'Khoa', rating: 5, comment, createdAt: '2025-03-01T08:00:00' }] }),
    )
    await signInFrom(page, '/reviews')
    await expect(page.getByTestId('review-comment')).toHaveText(comment)
    await expect(page.getByTestId('reviews-table').locator('img[src="x"], b')).toHaveCount(0)
    expect(await page.evaluate(() => (window as unknown as { __injected?: number }).__injected)).toBeUndefined()
  })
})
