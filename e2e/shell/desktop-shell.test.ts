import { readFileSync } from 'node:fs'
import { expect, test } from '@playwright/test'
import { appOrigin, googleAccount, startShell, type ShellSession } from '../support/shell.ts'

test.describe.configure({ mode: 'serial' })

let shell: ShellSession

test.beforeAll(async () => {
  shell = await startShell()
})

test.afterAll(async () => {
  await shell?.stop()
})

const documentLoaded = "return document.readyState === 'complete'"
const mountPointPresent = "return document.querySelector('#app, #__nuxt') !== null"

/** Calls the bridge and reports how the promise settled. */
async function invoke(command: string): Promise<{ settled: 'resolved' | 'rejected'; value: unknown }> {
  const outcome = await shell.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     window.clinoraShell.invoke(arguments[0], {}, {}).then(
       (value) => done({ settled: 'resolved', value }),
       (error) => done({ settled: 'rejected', value: error instanceof Error ? 'Error: ' + error.message : error }));`,
    [command],
  )
  return outcome as { settled: 'resolved' | 'rejected'; value: unknown }
}

test('the window opens on the start document served from clinora://localhost/', async () => {
  await shell.waitFor(documentLoaded)
  // The front end's router may move on (to the sign-in page), but always within the app origin.
  expect(await shell.driver.currentUrl()).toMatch(/^clinora:\/\/localhost\//)
  await shell.waitFor(mountPointPresent)
  expect(await shell.driver.title()).toBe('Clinora')
})

test('the page sees the desktop flag and the bridge object', async () => {
  expect(await shell.driver.executeScript('return window.isClinoraDesktop === true')).toBe(true)
  expect(await shell.driver.executeScript("return typeof window.clinoraShell?.invoke === 'function'")).toBe(true)
})

test('local storage keeps values on the app origin', async () => {
  expect(
    await shell.driver.executeScript(
      "localStorage.setItem('shell_probe', 'ok'); const value = localStorage.getItem('shell_probe'); localStorage.removeItem('shell_probe'); return value",
    ),
  ).toBe('ok')
})

test('google_login signs in through the system browser and resolves with the ID token', async () => {
  await shell.driver.setScriptTimeout(30_000)
  const outcome = await invoke('google_login')
  expect(outcome.settled).toBe('resolved')
  const token = String(outcome.value)
  const parts = token.split('.')
  expect(parts).toHaveLength(3)
  const claims = JSON.parse(Buffer.from(parts[1] ?? '', 'base64url').toString('utf8')) as Record<string, unknown>
  expect(claims.email).toBe(googleAccount)
  expect(claims.aud).toBe(process.env.CLINORA_OAUTH_CLIENT_ID || 'clinora-demo-desktop.apps.localhost')
})

for (const command of ['Google_login', 'no_such_command']) {
  test(`invoke('${command}') is rejected as an unknown command`, async () => {
    const outcome = await invoke(command)
    expect(outcome).toEqual({ settled: 'rejected', value: `command ${command} not found` })
  })
}

test('a deep route path loads the application', async () => {
  await shell.driver.navigate(`${appOrigin}/customers/abc`)
  await shell.waitFor(documentLoaded)
  await shell.waitFor(mountPointPresent)
  expect(await shell.driver.currentUrl()).toMatch(/^clinora:\/\/localhost\//)
  expect(await shell.driver.executeScript('return window.isClinoraDesktop === true')).toBe(true)
})

test('an unknown asset path is answered with the start document', async () => {
  const status = await shell.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     fetch('/assets/does-not-exist.js').then((r) => done(r.status), (e) => done(String(e)));`,
  )
  // The resolver falls back to the start document for any path, so even this is served.
  expect(status).toBe(200)
})

test('the window opens at 1280 x 800 and refuses to shrink below 1024 x 640', async () => {
  expect(await shell.driver.windowRect()).toEqual({ width: 1280, height: 800 })
  const shrunk = await shell.driver.setWindowRect({ width: 800, height: 500 })
  expect(shrunk.width).toBeGreaterThanOrEqual(1024)
  expect(shrunk.height).toBeGreaterThanOrEqual(640)
  const grown = await shell.driver.setWindowRect({ width: 1600, height: 1000 })
  expect(grown).toEqual({ width: 1600, height: 1000 })
  await shell.driver.setWindowRect({ width: 1280, height: 800 })
})

test('the window never navigates away from the app origin', async () => {
  const before = await shell.driver.currentUrl()
  await shell.driver.executeScript('window.stillHere = true')
  await shell.driver.executeScript("location.href = 'https://example.invalid/elsewhere'")
  await shell.driver.executeScript(
    "const link = document.createElement('a'); link.href = 'file:///etc/hostname'; document.body.append(link); link.click()",
  )
  expect(await shell.driver.executeScript('return window.stillHere === true')).toBe(true)
  expect(await shell.driver.currentUrl()).toBe(before)
})

test('window.open of an app path opens a second app window with the bridge', async () => {
  await shell.driver.executeScript("window.popup = window.open('/records/new', '_blank')")
  await shell.waitFor(
    "return !!window.popup && window.popup.document.readyState === 'complete' && window.popup.location.href.startsWith('clinora://localhost/')",
  )
  expect(await shell.driver.executeScript('return window.popup.isClinoraDesktop === true')).toBe(true)
  await shell.driver.executeScript('window.popup.close()')
  await shell.waitFor('return window.popup.closed === true')
})

test('a screenshot of the window is saved', async () => {
  await shell.driver.navigate(`${appOrigin}/`)
  await shell.waitFor(documentLoaded)
  const file = await shell.screenshot('shell-start')
  const png = readFileSync(file)
  expect(png.subarray(0, 8)).toEqual(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]))
})
