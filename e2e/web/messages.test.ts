import { mkdirSync } from 'node:fs'
import { fileURLToPath } from 'node:url'
import { expect, test, type Locator, type Page } from '@playwright/test'
import { blockingAxeFindings } from '../support/axeFindings.ts'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { backendGet } from '../support/signedInApi.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))
const OWNER = 'lan.nguyen@anbinhvet.vn'
const XSS = '<img src=x onerror=alert(1)>'

/** Serious and critical axe findings on the page as it is now, one line each, marked with `where`. */
async function blockingFindings(page: Page, where: string): Promise<string[]> {
  return (await blockingAxeFindings(page)).map((finding) => `${where}: ${finding}`)
}

async function testRoute(path: string, body: unknown = {}): Promise<unknown> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(body),
  })
  expect(response.ok, path).toBe(true)
  return response.json()
}

test.beforeEach(async () => {
  await testRoute('reset')
})

async function signInTo(page: Page, path: string): Promise<void> {
  await page.goto(path)
  await page.waitForURL((url) => url.pathname === '/login')
  const account = page.locator(`button[data-email="${OWNER}"]`)
  await expect(async () => {
    await page.getByTestId('gsi-button').click()
    await expect(account).toBeVisible({ timeout: 3_000 })
  }).toPass({ timeout: 60_000 })
  await account.click()
  await page.waitForURL((url) => url.pathname === '/messages')
  await expect(page.getByTestId('conversation-list')).toBeVisible()
}

const row = (page: Page, name: string): Locator => page.getByTestId('conversation-row').filter({ hasText: name })
const thread = (page: Page): Locator => page.getByTestId('chat-messages')
const input = (page: Page): Locator => page.getByTestId('chat-input')

/** Waits until the live connection has subscribed, so injected messages are not missed. */
async function waitForLive(page: Page): Promise<void> {
  await expect.poll(() => page.evaluate(() => (window as unknown as { __chatSubscribed?: boolean }).__chatSubscribed === true)).toBe(true)
}

function watchSubscriptions(page: Page): void {
  page.on('websocket', (socket) => {
    socket.on('framesent', (frame) => {
      if (typeof frame.payload === 'string' && frame.payload.startsWith('SUBSCRIBE\n') && frame.payload.includes('/topic/chat-provider.')) {
        void page.evaluate(() => {
          ;(window as unknown as { __chatSubscribed?: boolean }).__chatSubscribed = true
        }).catch(() => undefined)
      }
    })
  })
}

test.describe('messages', () => {
  test('a customer message arrives live in the open thread; another conversation’s raises its badge; staff reply', async ({ page }) => {
    watchSubscriptions(page)
    await signInTo(page, '/messages')
    await row(page, 'Phạm Minh Khoa').click()
    await expect(page.getByTestId('thread-name')).toHaveText('Phạm Minh Khoa')
    await expect(thread(page)).toContainText('Bé có cần nhịn ăn trước không ạ?')
    await expect(page.getByTestId('appointment-card')).toBeVisible()
    await expect(row(page, 'Phạm Minh Khoa').getByTestId('conversation-unread')).toHaveCount(0)
    await waitForLive(page)

    await testRoute('chat/customer-message', { customerId: 'cust-ab-01', content: 'Em tới rồi ạ' })
    await expect(thread(page).getByTestId('chat-text').last()).toHaveText('Em tới rồi ạ')
    await expect(row(page, 'Phạm Minh Khoa').getByTestId('conversation-unread')).toHaveCount(0)

    await testRoute('chat/customer-message', { customerId: 'cust-ab-04', content: 'Cho em hỏi giá tắm' })
    const other = page.getByTestId('conversation-row').first()
    await expect(other).toContainText('Cho em hỏi giá tắm')
    await expect(other.getByTestId('conversation-unread')).toHaveText('1')

    await input(page).fill('Dạ chị cứ vào quầy lễ tân nhé')
    await input(page).press('Enter')
    await expect(thread(page).locator('[data-sender="PROVIDER"]').last()).toContainText('Dạ chị cứ vào quầy lễ tân nhé')
    await expect(input(page)).toHaveValue('')
    await expect(thread(page).getByText('Dạ chị cứ vào quầy lễ tân nhé')).toHaveCount(1)
    await expect(page.getByTestId('conversation-row').first()).toContainText('Bạn: Dạ chị cứ vào quầy lễ tân nhé')

    mkdirSync(ARTIFACTS, { recursive: true })
    await page.screenshot({ path: `${ARTIFACTS}messages.png`, fullPage: true })
  })

  test('opening a conversation whose messages are slow, then another: only the other one’s messages show', async ({ page }) => {
    await signInTo(page, '/messages')
    type Listed = { customerId: string; customerName: string; lastMessage: string }
    const listed = (await backendGet<Listed[]>(page, '/api/v1/chat/conversations')).filter((entry) => entry.lastMessage)
    const [slow, shown] = listed
    if (!slow || !shown) throw new Error('The seed has fewer than two conversations with messages')
    const textsOf = async (customerId: string) =>
      (await backendGet<{ content: string | null; messageType: string; recalled: boolean }[]>(page, `/api/v1/chat/conversations/${customerId}/messages`))
        .filter((entry) => entry.messageType === 'TEXT' && !entry.recalled && entry.content)
        .map((entry) => entry.content ?? '')
    const slowTexts = await textsOf(slow.customerId)
    const shownTexts = await textsOf(shown.customerId)

    let release = (): void => undefined
    const released = new Promise<void>((resolve) => {
      release = resolve
    })
    const slowPath = `**/api/v1/chat/conversations/${slow.customerId}/messages`
    await page.route(slowPath, async (route) => {
      await released
      await route.continue()
    })
    await row(page, slow.customerName).click()
    await row(page, shown.customerName).click()
    await expect(page.getByTestId('thread-name')).toHaveText(shown.customerName)
    await expect(thread(page).getByTestId('chat-text')).toHaveText(shownTexts)

    const slowAnswer = page.waitForResponse((response) => response.url().includes(`/conversations/${slow.customerId}/messages`))
    release()
    await (await slowAnswer).finished()
    // Two frames: the late answer has been handled by then.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))))
    await expect(page.getByTestId('thread-name')).toHaveText(shown.customerName)
    await expect(thread(page).getByTestId('chat-text')).toHaveText(shownTexts)
    for (const text of slowTexts.filter((entry) => !shownTexts.includes(entry))) await expect(thread(page).getByText(text, { exact: true })).toHaveCount(0)
    await page.unroute(slowPath)
  })

  test('a send that fails keeps the typed text, and the retry sends it', async ({ page }) => {
    await signInTo(page, '/messages?customerId=cust-ab-02&name=Tr%E1%BA%A7n%20Th%E1%BB%8B%20Ng%E1%BB%8Dc%20%C3%81nh')
    await expect(page.getByTestId('chat-thread')).toBeVisible()
    await testRoute('fail-next-chat-send', { status: 503 })

    await input(page).fill('Bé đã đỡ nôn chưa ạ?')
    await page.getByTestId('chat-send').click()
    await expect(page.getByText('Gửi tin nhắn thất bại', { exact: true })).toBeVisible()
    await expect(input(page)).toHaveValue('Bé đã đỡ nôn chưa ạ?')
    await expect(thread(page)).not.toContainText('Bé đã đỡ nôn chưa ạ?')

    await page.getByTestId('chat-send').click()
    await expect(thread(page).locator('[data-sender="PROVIDER"]').last()).toContainText('Bé đã đỡ nôn chưa ạ?')
    await expect(input(page)).toHaveValue('')
  })

  test('a paste longer than a message may be is cut with a notice', async ({ page, context }) => {
    await context.grantPermissions(['clipboard-read', 'clipboard-write'])
    await signInTo(page, '/messages?customerId=cust-ab-02&name=Tr%E1%BA%A7n%20Th%E1%BB%8B%20Ng%E1%BB%8Dc%20%C3%81nh')
    await expect(page.getByTestId('chat-thread')).toBeVisible()
    await page.evaluate(() => navigator.clipboard.writeText('x'.repeat(4500)))
    await input(page).focus()
    await page.keyboard.press('Control+V')
    await expect(input(page)).toHaveValue('x'.repeat(4000))
    await expect(page.getByTestId('chat-paste-cut')).toHaveText('Nội dung dán vào đã bị cắt bớt: ô này nhận tối đa 4.000 ký tự')
    await page.keyboard.press('Backspace')
    await expect(page.getByTestId('chat-paste-cut')).toHaveCount(0)
  })

  test('markup in a message is shown as text and runs nothing', async ({ page }) => {
    const dialogs: string[] = []
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message())
      void dialog.dismiss()
    })
    watchSubscriptions(page)
    await signInTo(page, '/messages?customerId=cust-ab-02')
    await waitForLive(page)
    await testRoute('chat/customer-message', { customerId: 'cust-ab-02', content: XSS })
    await expect(thread(page).getByTestId('chat-text').last()).toHaveText(XSS)
    await input(page).fill(XSS)
    await input(page).press('Enter')
    await expect(thread(page).locator('[data-sender="PROVIDER"]').last()).toContainText(XSS)
    await expect(thread(page).locator('img[src="x"]')).toHaveCount(0)
    expect(dialogs).toEqual([])
  })

  test('works by keyboard alone: search, choose a conversation, reply', async ({ page }) => {
    await signInTo(page, '/messages')
    const search = page.getByTestId('conversation-search')
    await search.focus()
    await page.keyboard.type('Khoa')
    await page.keyboard.press('Tab')
    await expect(row(page, 'Phạm Minh Khoa')).toBeFocused()
    await page.keyboard.press('Enter')
    await expect(page.getByTestId('thread-name')).toHaveText('Phạm Minh Khoa')
    await search.fill('')
    await row(page, 'Phạm Minh Khoa').focus()
    await page.keyboard.press('ArrowDown')
    await expect(row(page, 'Phạm Minh Khoa')).not.toBeFocused()
    await expect(page.getByTestId('conversation-list').locator(':focus')).toHaveCount(1)
    await page.keyboard.press('ArrowUp')
    await expect(row(page, 'Phạm Minh Khoa')).toBeFocused()

    await input(page).focus()
    await page.keyboard.type('Gửi bằng bàn phím')
    await page.keyboard.press('Enter')
    await expect(thread(page).locator('[data-sender="PROVIDER"]').last()).toContainText('Gửi bằng bàn phím')
  })

  test('the side panel shows the customer, and the panel switch hides it', async ({ page }) => {
    await page.setViewportSize({ width: 1440, height: 900 })
    await signInTo(page, '/messages?customerId=cust-ab-01')
    const panel = page.getByTestId('customer-panel')
    await expect(panel).toBeVisible()
    await expect(panel.getByText('Lịch hẹn sắp tới')).toBeVisible()
    await expect(panel.getByRole('link', { name: 'Xem hồ sơ khách hàng' })).toBeVisible()
    await page.getByRole('button', { name: 'Ẩn thông tin khách hàng' }).click()
    await expect(panel).toHaveCount(0)
    await page.getByRole('button', { name: 'Hiện thông tin khách hàng' }).click()
    await expect(panel).toBeVisible()
  })

  test('has no serious or critical accessibility finding with a thread, its cards, the side panel and the bell open', async ({ page }) => {
    test.setTimeout(180_000)
    await signInTo(page, '/messages')
    const findings = await blockingFindings(page, 'list')
    await row(page, 'Phạm Minh Khoa').click()
    await expect(page.getByTestId('appointment-card')).toBeVisible()
    await expect(page.getByTestId('customer-panel').getByText('Lịch hẹn sắp tới')).toBeVisible()
    await expect(page.getByTestId('customer-panel').getByRole('status')).toHaveCount(0)
    findings.push(...(await blockingFindings(page, 'thread')))
    await page.getByRole('button', { name: 'Thông báo' }).click()
    await expect(page.getByTestId('notification-entry').first()).toBeVisible()
    findings.push(...(await blockingFindings(page, 'bell panel')))
    expect(findings).toEqual([])
  })
})
