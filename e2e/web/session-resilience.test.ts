import { expect, test, type Request } from '@playwright/test'
import {
  backendTestRoute,
  isApiCall,
  OWNER_NAME,
  signInFrom,
  storedValue,
} from '../support/web-session.ts'

test.beforeEach(async () => {
  await backendTestRoute('reset')
})

test.describe('one session in two windows', () => {
  test('two windows refused at once make one refresh and both stay signed in with the new token', async ({ context }) => {
    const first = await context.newPage()
    await signInFrom(first, '/appointments')
    const second = await context.newPage()
    await second.goto('/customers')
    await expect(second.getByTestId('user-menu-trigger')).toContainText(OWNER_NAME)
    const oldToken = await storedValue(first, 'auth_token')

    await backendTestRoute('expire-access-tokens')
    const requests: Request[] = []
    context.on('request', (request) => requests.push(request))
    // Both current-user calls go out and are answered (401) together.
    let arrived = 0
    let releaseBoth: () => void = () => undefined
    const bothArrived = new Promise<void>((resolve) => (releaseBoth = resolve))
    await context.route(
      (url) => isApiCall(url.href, '/api/v1/auth/me'),
      async (route) => {
        if (route.request().headers().authorization === `Bearer ${oldToken}`) {
          if (++arrived === 2) releaseBoth()
          await bothArrived
        }
        await route.continue()
      },
    )
    await Promise.all([first.reload(), second.reload()])

    for (const page of [first, second]) {
      await expect(page.getByTestId('layout-sidebar')).toBeVisible()
      await expect(page.getByTestId('user-menu-trigger')).toContainText(OWNER_NAME)
    }
    const refreshes = requests.filter((request) => isApiCall(request.url(), '/api/v1/auth/refresh'))
    expect(refreshes).toHaveLength(1)
    const newToken = await storedValue(first, 'auth_token')
    expect(newToken).not.toBe(oldToken)
    expect(await storedValue(second, 'auth_token')).toBe(newToken)
    // Each window repeated its call with the new token and was answered.
    const repeats = requests.filter(
      (request) => isApiCall(request.url(), '/api/v1/auth/me') && request.headers().authorization === `Bearer ${newToken}`,
    )
    expect(repeats.map((request) => request.frame().page())).toEqual(expect.arrayContaining([first, second]))
    for (const request of repeats) expect((await request.response())?.status()).toBe(200)
    expect(requests.some((request) => isApiCall(request.url(), '/api/v1/auth/logout'))).toBe(false)
  })

  test('signing out in one window signs out the other', async ({ context }) => {
    const first = await context.newPage()
    await signInFrom(first, '/appointments')
    const second = await context.newPage()
    await second.goto('/customers')
    await expect(second.getByTestId('layout-sidebar')).toBeVisible()

    await first.getByTestId('user-menu-trigger').click()
    await first.getByRole('menuitem', { name: 'Đăng xuất' }).click()
    await first.waitForURL((url) => url.pathname === '/login')
    await second.waitForURL((url) => url.pathname === '/login')
    await expect(second.getByRole('heading', { name: 'Đăng nhập' })).toBeVisible()
  })
})

test.describe('confirming the stored sign-in at start', () => {
  test('a current-user call that gets no answer keeps the user signed in and says the server cannot be reached', async ({ page }) => {
    await signInFrom(page, '/appointments')
    const requests: Request[] = []
    page.on('request', (request) => requests.push(request))
    const currentUserCall = (url: URL) => isApiCall(url.href, '/api/v1/auth/me')
    await page.route(currentUserCall, (route) => route.abort('connectionrefused'))

    await page.reload()
    await expect(page.getByTestId('layout-sidebar')).toBeVisible()
    await expect(page.getByTestId('server-unreachable')).toContainText('Không kết nối được với máy chủ.')
    await expect(page.getByTestId('user-menu-trigger')).toContainText(OWNER_NAME)
    expect(new URL(page.url()).pathname).toBe('/appointments')
    expect(await storedValue(page, 'auth_token')).toBeTruthy()
    expect(await storedValue(page, 'auth_refresh_token')).toBeTruthy()
    expect(requests.some((request) => isApiCall(request.url(), '/api/v1/auth/logout'))).toBe(false)
    // A call that got no answer is sent once more before the start gives up.
    expect(requests.filter((request) => isApiCall(request.url(), '/api/v1/auth/me'))).toHaveLength(2)

    // With the backend back, the next navigation confirms the sign-in.
    await page.unroute(currentUserCall)
    await page.getByRole('link', { name: 'Khách hàng & Thú cưng' }).click()
    await expect(page.getByTestId('server-unreachable')).toHaveCount(0)
    await expect(page.getByTestId('page-title')).toHaveText('Khách hàng & Thú cưng')
  })

  test('a refused refresh during the start-up check still signs out', async ({ page }) => {
    await signInFrom(page, '/appointments')
    await backendTestRoute('revoke-refresh-tokens')
    await backendTestRoute('expire-access-tokens')
    await page.reload()
    await page.waitForURL((url) => url.pathname === '/login')
    expect(await storedValue(page, 'auth_token')).toBeNull()
    expect(await storedValue(page, 'current_provider_id')).toBe('prov-an-binh')
  })
})
