import { expect, test } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { googleAccount, startShell, type DesktopNotification, type ShellSession } from '../support/shell.ts'

test.describe.configure({ mode: 'serial' })

let shell: ShellSession

const signedInAs = `return document.querySelector('[data-testid="layout-sidebar"]') !== null && document.querySelector('[data-testid="user-menu-trigger"]')?.textContent.includes(${JSON.stringify(googleAccount)}) === true`

/** The session of the user signed in on the shell's window. */
async function signedInSession(): Promise<{ token: string; providerId: string }> {
  const session = (await shell.driver.executeScript(
    "return { token: localStorage.getItem('auth_token'), providerId: localStorage.getItem('current_provider_id') }",
  )) as { token: string | null; providerId: string | null }
  if (!session.token || !session.providerId) throw new Error('The shell has no signed-in session')
  return { token: session.token, providerId: session.providerId }
}

/** Waits, within `timeoutMs`, until the shell has recorded at least `count` desktop notifications. */
async function waitForNotifications(count: number, timeoutMs: number): Promise<DesktopNotification[]> {
  const deadline = Date.now() + timeoutMs
  let shown = shell.notifications()
  while (shown.length < count && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 200))
    shown = shell.notifications()
  }
  return shown
}

test.beforeAll(async () => {
  const reset = await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' })
  expect(reset.ok).toBe(true)
  shell = await startShell()
  await shell.waitFor("return document.querySelector('[data-testid=\"native-google-login\"]') !== null", 30_000)
  await shell.driver.executeScript("document.querySelector('[data-testid=\"native-google-login\"]').click()")
  await shell.waitFor(signedInAs, 30_000)
})

test.afterAll(async () => {
  await shell?.stop()
})

test('a notification that arrives while the window is in the background becomes one desktop notification', async () => {
  const { token, providerId } = await signedInSession()
  // The bell's first poll has happened once its badge shows the seed's unread count: only a rise
  // after that is announced.
  const unread = await fetch(`${DEMO_BACKEND_URL}/api/v1/notifications/unread-count`, {
    headers: { Authorization: `Bearer ${token}`, 'X-Provider-Id': providerId },
  })
  expect(unread.ok).toBe(true)
  const { count } = (await unread.json()) as { count: number }
  if (count <= 0 || count > 99) throw new Error(`The seed should have a few unread notifications, not ${count}`)
  await shell.waitFor(
    `return document.querySelector('[data-testid="notification-badge"]')?.textContent.trim() === ${JSON.stringify(String(count))}`,
    30_000,
  )

  // The shell grants its own pages the permission from the start: nobody is asked.
  expect(await shell.driver.executeScript('return Notification.permission')).toBe('granted')
  // On Xvfb the shell's only window keeps the focus (no window manager, no other window to take it),
  // so the page is told it is in the background: document.hasFocus() answers false from now on.
  await shell.driver.executeScript('document.hasFocus = () => false')
  expect(shell.notifications()).toEqual([])

  const title = 'Lịch hẹn mới: Milo'
  const content = 'Khách đặt lịch khám lúc 09:30'
  const created = await fetch(`${DEMO_BACKEND_URL}/__test__/notifications`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ providerId, type: 'BOOKING', title, content }),
  })
  expect(created.ok).toBe(true)

  // The bell polls every 20 s.
  const shown = await waitForNotifications(1, 30_000)
  expect(shown).toEqual([{ title, body: content }])
  await shell.waitFor(
    `return document.querySelector('[data-testid="notification-badge"]')?.textContent.trim() === ${JSON.stringify(String(count + 1))}`,
  )
  expect(shell.notifications()).toEqual([{ title, body: content }])
  // Clicking the system notification cannot be driven from WebDriver; what the click does in the page
  // (raise the window, open the target) is covered by useDesktopNotifier's unit tests.
})
