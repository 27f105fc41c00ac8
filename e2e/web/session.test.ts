import { expect, test, type Page, type Request } from '@playwright/test'
import { fileURLToPath } from 'node:url'
import { DEMO_BACKEND_URL, WEB_URL } from '../support/ports.ts'

const ARTIFACTS = fileURLToPath(new URL('../artifacts/', import.meta.url))

const OWNER = 'lan.nguyen@anbinhvet.vn'

async function backendTestRoute(name: 'reset' | 'expire-access-tokens' | 'revoke-refresh-tokens'): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/${name}`, { method: 'POST' })
  expect(response.ok, `POST /__test__/${name}`).toBe(true)
}

/** Chooses a demo account in the stand-in of Google's web sign-in button. */
async function chooseGoogleAccount(page: Page, email: string): Promise<void> {
  await page.getByTestId('gsi-button').click()
  await page.locator(`button[data-email="${email}"]`).click()
}

/** Every request the page sends to the backend's API. */
function recordApiRequests(page: Page): Request[] {
  const requests: Request[] = []
  page.on('request', (request) => {
    if (request.url().startsWith(`${DEMO_BACKEND_URL}/api/`)) requests.push(request)
  })
  return requests
}

function apiPaths(requests: Request[]): string[] {
  return requests.map((request) => `${request.method()} ${new URL(request.url()).pathname}`)
}

async function storedValue(page: Page, key: string): Promise<string | null> {
  return page.evaluate((name) => localStorage.getItem(name), key)
}

async function signInFrom(page: Page, path: string, email = OWNER): Promise<void> {
  await page.goto(path)
  await page.waitForURL((url) => url.pathname === '/login')
  await chooseGoogleAccount(page, email)
  await expect(page.getByTestId('layout-sidebar')).toBeVisible()
}

test.beforeEach(async () => {
  await backendTestRoute('reset')
})

test.describe('sign-in', () => {
  test('signing in with the web button lands on the deep link it started from', async ({ page }) => {
    await page.goto('/customers/42?tab=pets')
    await page.waitForURL((url) => url.pathname === '/login')
    await expect(page.getByRole('heading', { name: 'Đăng nhập' })).toBeVisible()
    await expect(page.getByText('Chào mừng bạn trở lại! Vui lòng đăng nhập để tiếp tục sử dụng Clinora.')).toBeVisible()

    await chooseGoogleAccount(page, OWNER)
    await page.waitForURL((url) => url.pathname === '/customers/42' && url.searchParams.get('tab') === 'pets')
    await expect(page.getByText('Đăng nhập thành công!')).toBeVisible()
    await expect(page.getByTestId('user-menu-trigger')).toContainText('Nguyễn Thị Lan')
    expect(await storedValue(page, 'auth_token')).toBeTruthy()
    expect(await storedValue(page, 'auth_refresh_token')).toBeTruthy()
    expect(await storedValue(page, 'current_provider_id')).toBe('prov-an-binh')
  })

  test('an unsafe redirect lands on the overview', async ({ page }) => {
    await page.goto('/login?redirect=//evil.example/phish')
    await chooseGoogleAccount(page, OWNER)
    await page.waitForURL((url) => url.pathname === '/')
    expect(new URL(page.url()).origin).toBe(WEB_URL)
    await expect(page.getByTestId('page-title')).toHaveText('Tổng quan')
  })

  test('a Google account the clinics do not know shows the backend message', async ({ page }) => {
    await page.goto('/login')
    await chooseGoogleAccount(page, 'nguoi.la@gmail.com')
    await expect(page.getByText('Tài khoản nguoi.la@gmail.com chưa được mời vào phòng khám nào trên Clinora.')).toBeVisible()
    expect(new URL(page.url()).pathname).toBe('/login')
    expect(await storedValue(page, 'auth_token')).toBeNull()
  })

  test('signing out clears the sign-in and revokes it on the backend', async ({ page }) => {
    await signInFrom(page, '/appointments')
    const requests = recordApiRequests(page)
    await page.getByTestId('user-menu-trigger').click()
    await page.getByRole('menuitem', { name: 'Đăng xuất' }).click()
    await page.waitForURL((url) => url.pathname === '/login')
    await expect.poll(() => apiPaths(requests)).toContain('POST /api/v1/auth/logout')
    expect(await storedValue(page, 'auth_token')).toBeNull()
    expect(await storedValue(page, 'auth_user')).toBeNull()

    // The old session is gone: a signed-out deep link asks for sign-in again.
    await page.goto('/appointments')
    await page.waitForURL((url) => url.pathname === '/login')
  })
})

test.describe('sign-in inside the desktop shell', () => {
  /** Stands in for the shell's bridge; `google_login` answers with `outcome`. */
  async function fakeShell(page: Page, outcome: { email: string } | { rejectWith: string }): Promise<void> {
    await page.addInitScript(
      ({ backend, outcome }) => {
        type Config = { public: { googleClientId: string } }
        const host = window as unknown as { isClinoraDesktop: boolean; clinoraShell: unknown; __CLINORA_CONFIG__: Config; __calls: string[] }
        host.isClinoraDesktop = true
        host.__calls = []
        host.clinoraShell = {
          invoke: async (command: string) => {
            host.__calls.push(command)
            if ('rejectWith' in outcome) throw outcome.rejectWith
            const response = await fetch(`${backend}/google/gsi/credential`, {
              method: 'POST',
              headers: { 'content-type': 'application/json' },
              body: JSON.stringify({ email: outcome.email, clientId: host.__CLINORA_CONFIG__.public.googleClientId }),
            })
            return ((await response.json()) as { credential: string }).credential
          },
        }
      },
      { backend: DEMO_BACKEND_URL, outcome },
    )
  }

  test('the native button signs in with the ID token the shell returns', async ({ page }) => {
    await fakeShell(page, { email: 'hoa.le@anbinhvet.vn' })
    await page.goto('/reminders')
    await page.waitForURL((url) => url.pathname === '/login')
    await expect(page.getByTestId('gsi-button')).toHaveCount(0)
    await page.getByRole('button', { name: 'Đăng nhập bằng Google' }).click()
    await page.waitForURL((url) => url.pathname === '/reminders')
    await expect(page.getByText('Đăng nhập thành công!')).toBeVisible()
    expect(await page.evaluate(() => (window as unknown as { __calls: string[] }).__calls)).toEqual(['google_login'])
  })

  test('a refusal of the shell is shown and the button is usable again', async ({ page }) => {
    await fakeShell(page, { rejectWith: 'Đăng nhập đã bị hủy.' })
    await page.goto('/login')
    const button = page.getByRole('button', { name: 'Đăng nhập bằng Google' })
    await button.click()
    await expect(page.getByText('Đăng nhập đã bị hủy.')).toBeVisible()
    await expect(button).toBeEnabled()
    expect(await storedValue(page, 'auth_token')).toBeNull()
  })
})

test.describe('token expiry', () => {
  test('an expired access token is refreshed silently', async ({ page }) => {
    await signInFrom(page, '/appointments')
    const oldToken = await storedValue(page, 'auth_token')
    await backendTestRoute('expire-access-tokens')
    const requests = recordApiRequests(page)

    await page.goto('/customers')
    await expect(page.getByTestId('page-title')).toHaveText('Khách hàng & Thú cưng')
    expect(new URL(page.url()).pathname).toBe('/customers')
    expect(apiPaths(requests)).toContain('POST /api/v1/auth/refresh')
    expect(await storedValue(page, 'auth_token')).not.toBe(oldToken)
    await expect(page.getByTestId('user-menu-trigger')).toContainText('Nguyễn Thị Lan')
  })

  test('a revoked refresh token sends the user to sign-in and keeps the clinic choice', async ({ page }) => {
    await signInFrom(page, '/appointments')
    await backendTestRoute('revoke-refresh-tokens')
    await backendTestRoute('expire-access-tokens')
    const requests = recordApiRequests(page)

    await page.goto('/customers')
    await page.waitForURL((url) => url.pathname === '/login')
    await expect(page.getByRole('heading', { name: 'Đăng nhập' })).toBeVisible()
    expect(apiPaths(requests)).toContain('POST /api/v1/auth/refresh')
    expect(await storedValue(page, 'auth_token')).toBeNull()
    expect(await storedValue(page, 'auth_refresh_token')).toBeNull()
    expect(await storedValue(page, 'current_provider_id')).toBe('prov-an-binh')
  })
})

test.describe('staff invitation', () => {
  test('a valid invitation is accepted with the invited Google account', async ({ page }) => {
    await page.goto('/invite/inv-open-7f3a9c2e')
    await expect(page.getByRole('heading', { name: 'Lời mời tham gia' })).toBeVisible()
    await expect(page.getByText('Bạn được mời tham gia Phòng khám thú y An Bình với vai trò Bác sĩ')).toBeVisible()
    await expect(page.getByText('Đăng nhập bằng Google (khach.moi@gmail.com) để chấp nhận.')).toBeVisible()

    await chooseGoogleAccount(page, 'khach.moi@gmail.com')
    await page.waitForURL((url) => url.pathname === '/')
    await expect(page.getByText('Đã tham gia phòng khám thành công!')).toBeVisible()
    await expect(page.getByTestId('user-menu-trigger')).toContainText('Phạm Văn Tú')
    expect(await storedValue(page, 'current_provider_id')).toBe('prov-an-binh')
  })

  test('accepting with another account shows why and stays on the invitation', async ({ page }) => {
    await page.goto('/invite/inv-open-7f3a9c2e')
    await chooseGoogleAccount(page, 'hoa.le@anbinhvet.vn')
    await expect(page.getByText('Lời mời này dành cho khach.moi@gmail.com, không phải hoa.le@anbinhvet.vn.')).toBeVisible()
    expect(new URL(page.url()).pathname).toBe('/invite/inv-open-7f3a9c2e')
    expect(await storedValue(page, 'auth_token')).toBeNull()
  })

  for (const token of ['inv-expired-41b8d0aa', 'inv-revoked-9d21e6f0']) {
    test(`an invitation that is no longer valid (${token}) shows no sign-in button`, async ({ page }) => {
      await page.goto(`/invite/${token}`)
      await expect(page.getByRole('heading', { name: 'Lời mời không còn hiệu lực' })).toBeVisible()
      await expect(
        page.getByText('Liên kết đã hết hạn, bị thu hồi, hoặc đã được sử dụng. Hãy liên hệ chủ phòng khám để được mời lại.'),
      ).toBeVisible()
      await expect(page.getByTestId('gsi-button')).toHaveCount(0)
    })
  }
})

test.describe('sign-in page screenshots', () => {
  for (const viewport of [
    { width: 1280, height: 800 },
    { width: 1024, height: 640 },
  ]) {
    test(`at ${viewport.width}x${viewport.height}`, async ({ page }) => {
      await page.setViewportSize(viewport)
      await page.goto('/login')
      await expect(page.getByTestId('gsi-button')).toBeVisible()
      await page.screenshot({ path: `${ARTIFACTS}login-${viewport.width}x${viewport.height}.png` })
    })
  }
})
