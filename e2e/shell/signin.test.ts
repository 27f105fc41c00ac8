import { expect, test } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import {
  appOrigin,
  createShellProfile,
  googleAccount,
  removeShellProfile,
  startShell,
  type ShellSession,
} from '../support/shell.ts'

/** Whether the page has asked for the Google Identity Services script (the web sign-in button). */
const gsiScriptRequested =
  "const src = document.getElementById('gsi-script-loader')?.dataset.src; return Boolean(src) && [...document.scripts].some((s) => s.getAttribute('src') === src)"

test.describe.configure({ mode: 'serial' })

let shell: ShellSession
// One profile for both runs of the shell, so the second run sees what the first stored.
const profileDir = createShellProfile()

test.beforeAll(async () => {
  const response = await fetch(`${DEMO_BACKEND_URL}/__test__/reset`, { method: 'POST' })
  expect(response.ok).toBe(true)
  shell = await startShell({ profileDir })
})

test.afterAll(async () => {
  await shell?.stop()
  removeShellProfile(profileDir)
})

test('the invitation page fetches the web sign-in button when it is shown', async () => {
  await shell.driver.navigate(`${appOrigin}/invite/inv-open-7f3a9c2e`)
  await shell.waitFor("return document.querySelector('[data-testid=\"gsi-button\"]') !== null", 30_000)
  expect(await shell.driver.executeScript(gsiScriptRequested)).toBe(true)
  await shell.driver.navigate(`${appOrigin}/`)
})

test('the native button signs in through the shell and lands on the requested screen', async () => {
  // The window first opens on "/", which a signed-out user leaves for the sign-in page.
  await shell.waitFor("return location.pathname === '/login'")
  await shell.driver.navigate(`${appOrigin}/appointments`)
  await shell.waitFor("return location.pathname === '/login' && new URLSearchParams(location.search).get('redirect') === '/appointments'")
  await shell.waitFor("return document.querySelector('[data-testid=\"native-google-login\"]') !== null")
  // Inside the shell the web button is never shown, and its script is not even fetched.
  expect(await shell.driver.executeScript("return document.querySelector('[data-testid=\"google-signin-placeholder\"]') === null")).toBe(true)
  expect(await shell.driver.executeScript(gsiScriptRequested)).toBe(false)
  // The artwork comes from the embedded assets too.
  await shell.waitFor('return [...document.images].every((image) => image.complete && image.naturalWidth > 0)')
  await shell.screenshot('shell-login')

  await shell.driver.executeScript("document.querySelector('[data-testid=\"native-google-login\"]').click()")
  await shell.waitFor("return location.pathname === '/appointments'", 30_000)
  await shell.waitFor("return document.querySelector('[data-testid=\"layout-sidebar\"]') !== null")
  await shell.waitFor(`return document.querySelector('[data-testid="user-menu-trigger"]')?.textContent.includes(${JSON.stringify(googleAccount)}) === true`)
  expect(await shell.driver.executeScript("return Boolean(localStorage.getItem('auth_token'))")).toBe(true)
  expect(await shell.driver.executeScript("return localStorage.getItem('current_provider_id')")).toBe('prov-an-binh')
  await shell.screenshot('shell-signed-in')
})

test('closing and reopening the shell keeps the user signed in', async () => {
  await shell.stop()
  shell = await startShell({ profileDir })
  await shell.waitFor("return document.querySelector('[data-testid=\"layout-sidebar\"]') !== null", 30_000)
  expect(await shell.driver.executeScript('return location.pathname')).toBe('/')
  await shell.waitFor(`return document.querySelector('[data-testid="user-menu-trigger"]')?.textContent.includes(${JSON.stringify(googleAccount)}) === true`)
})
