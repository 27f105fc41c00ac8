import { expect, test } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { appOrigin, googleAccount, startShell, type ShellSession } from '../support/shell.ts'

test.describe.configure({ mode: 'serial' })

let shell: ShellSession

async function backend(route: string, body?: unknown): Promise<void> {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/${route}`, {
    method: 'POST',
    ...(body === undefined ? {} : { headers: { 'content-type': 'application/json' }, body: JSON.stringify(body) }),
  })
  expect(response.ok, `POST /__test__/${route}`).toBe(true)
}

const signedInAs = `return document.querySelector('[data-testid="layout-sidebar"]') !== null && document.querySelector('[data-testid="user-menu-trigger"]')?.textContent.includes(${JSON.stringify(googleAccount)}) === true`
const storedToken = "return localStorage.getItem('auth_token')"
/**
 * Reloads the current window's page. The old document is marked first, so that `reloadedAndSignedIn`
 * cannot pass on it while the reload has not started yet.
 */
const reloadSoon = 'window.__beforeReload = true; setTimeout(() => location.reload(), 0)'
const reloadedAndSignedIn = `if (window.__beforeReload === true) return false; ${signedInAs}`
/** How many token refreshes this window's page has sent since it loaded. */
const refreshesSent = "return performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('/api/v1/auth/refresh')).length"

test.beforeAll(async () => {
  await backend('reset')
  shell = await startShell()
  await shell.waitFor("return document.querySelector('[data-testid=\"native-google-login\"]') !== null", 30_000)
  await shell.driver.executeScript("document.querySelector('[data-testid=\"native-google-login\"]').click()")
  await shell.waitFor(signedInAs, 30_000)
})

test.afterAll(async () => {
  await backend('reset')
  await shell?.stop()
})

test('a reload while the current-user call is pending keeps the user signed in', async () => {
  await backend('delay', { path: '/api/v1/auth/me', ms: 2500 })
  await shell.driver.navigate(`${appOrigin}/appointments`)
  // The new page's current-user call is now waiting for its answer: reload under it.
  await shell.driver.executeScript(reloadSoon)
  await shell.waitFor(reloadedAndSignedIn, 30_000)
  expect(await shell.driver.executeScript('return location.pathname')).toBe('/appointments')
  expect(await shell.driver.executeScript(storedToken)).toBeTruthy()
  expect(await shell.driver.executeScript("return localStorage.getItem('auth_refresh_token')")).toBeTruthy()
  await backend('delay', { path: '/api/v1/auth/me', ms: 0 })
})

test('two windows refused at once make one refresh and both stay signed in', async () => {
  const main = await shell.driver.windowHandle()
  await shell.driver.executeScript("window.open('/customers', '_blank', 'popup,width=1024,height=700'); return true")
  await expect.poll(async () => (await shell.driver.windowHandles()).length, { timeout: 15_000 }).toBeGreaterThanOrEqual(2)
  const handles = await shell.driver.windowHandles()
  const second = handles.find((handle) => handle !== main)
  expect(second, 'the second window').toBeTruthy()
  await shell.driver.switchToWindow(second ?? '')
  await shell.waitFor(signedInAs, 30_000)
  const oldToken = await shell.driver.executeScript(storedToken)

  // Both windows start over with an expired token; the refresh is slow, so both refusals
  // arrive while it is still running.
  await backend('expire-access-tokens')
  await backend('delay', { path: '/api/v1/auth/me', ms: 1000 })
  await backend('delay', { path: '/api/v1/auth/refresh', ms: 1500 })
  await shell.driver.executeScript(reloadSoon)
  await shell.driver.switchToWindow(main)
  await shell.driver.executeScript(reloadSoon)

  let refreshes = 0
  for (const handle of [main, second ?? '']) {
    await shell.driver.switchToWindow(handle)
    await shell.waitFor(reloadedAndSignedIn, 30_000)
    refreshes += Number(await shell.driver.executeScript(refreshesSent))
    expect(await shell.driver.executeScript(storedToken)).not.toBe(oldToken)
  }
  expect(refreshes).toBe(1)
})
