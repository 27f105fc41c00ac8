// What a page (or a frame inside it) can and cannot make the desktop shell do.

import { expect, test } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { appOrigin, startShell, type ShellSession } from '../support/shell.ts'

test.describe.configure({ mode: 'serial' })

let shell: ShellSession

test.beforeAll(async () => {
  shell = await startShell()
  await shell.waitFor("return document.readyState === 'complete' && window.isClinoraDesktop === true")
})

test.afterAll(async () => {
  await shell?.stop()
})

/**
 * Watches `read` for `timeoutMs`, stopping early once `accept` holds; returns the last value read.
 * For what must not happen within a while, where a poll that waits for success does not fit.
 */
async function watchFor<T>(read: () => Promise<T> | T, accept: (value: T) => boolean, timeoutMs = 10_000): Promise<T> {
  const deadline = Date.now() + timeoutMs
  let value = await read()
  while (!accept(value) && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 100))
    value = await read()
  }
  return value
}

/** Posts `message` straight to the native message handler, bypassing the bridge object. */
async function postRaw(messageScript: string): Promise<unknown> {
  return shell.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const message = ${messageScript};
     window.webkit.messageHandlers.clinora.postMessage(message).then((raw) => done(JSON.parse(raw)), (e) => done('threw ' + e));`,
  )
}

/** Adds a button whose click runs `handler` (a function body); returns its selector. */
async function addButton(id: string, handler: string): Promise<string> {
  await shell.driver.executeScript(
    `const button = document.createElement('button');
     button.id = arguments[0]; button.textContent = arguments[0];
     button.style.cssText = 'position:fixed;top:8px;left:8px;z-index:2147483647;width:120px;height:40px';
     button.addEventListener('click', () => { ${handler} }, { once: true });
     document.body.append(button);`,
    [id],
  )
  return `#${id}`
}

const onAppPage =
  "return location.href.startsWith('clinora://localhost/') && document.readyState === 'complete' && window.isClinoraDesktop === true"

async function isOnAppPage(): Promise<boolean> {
  try {
    return (await shell.driver.executeScript(onAppPage)) === true && /^clinora:\/\/localhost\//.test(await shell.driver.currentUrl())
  } catch {
    return false // the document is being replaced
  }
}

/** Waits until the window has been on an app page with the bridge for `settleMs` without a break. */
async function staysOnAppPage(label: string, settleMs = 1500, timeoutMs = 15_000): Promise<void> {
  const deadline = Date.now() + timeoutMs
  let since: number | null = null
  while (Date.now() < deadline) {
    const here = await isOnAppPage()
    if (!here) since = null
    else if (since === null) since = Date.now()
    else if (Date.now() - since >= settleMs) return
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`${label}: the window did not settle on an app page within ${timeoutMs} ms`)
}

function openedSince(before: number): string[] {
  return shell.openedInBrowser().slice(before)
}

test('a message nested 100 000 levels deep is refused and the shell keeps running', async () => {
  const deep = await postRaw(`'{"cmd":"google_login","args":' + '['.repeat(100000) + ']'.repeat(100000) + '}'`)
  expect(deep).toEqual({ ok: false, error: 'command call too large' })
  const deepButSmall = await postRaw(`'{"cmd":"google_login","args":{"a":' + '['.repeat(30000) + ']'.repeat(30000) + '}}'`)
  expect(deepButSmall).toEqual({ ok: false, error: 'command call nested too deeply' })
  expect(await shell.driver.executeScript('return window.isClinoraDesktop === true')).toBe(true)
})

test('a call without the window token is refused even from the app page', async () => {
  const opened = shell.openedInBrowser().length
  const forged = await postRaw(`JSON.stringify({ cmd: 'google_login', args: {}, token: 'guess' })`)
  expect(forged).toEqual({ ok: false, error: "commands are only available to the application's own pages" })
  expect(openedSince(opened)).toEqual([])
})

test('a sandboxed frame inside the app page cannot reach the bridge', async () => {
  const opened = shell.openedInBrowser().length
  const outcome = await shell.driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     window.addEventListener('message', (event) => done(event.data), { once: true });
     const frame = document.createElement('iframe');
     frame.sandbox = 'allow-scripts';
     frame.srcdoc = '<script>' +
       'const handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.clinora;' +
       'const bridge = typeof window.clinoraShell;' +
       'if (!handler) parent.postMessage({ bridge, handler: false }, "*");' +
       'else handler.postMessage(JSON.stringify({ cmd: "google_login", args: {} })).then(' +
       '  (raw) => parent.postMessage({ bridge, handler: true, reply: JSON.parse(raw) }, "*"),' +
       '  (e) => parent.postMessage({ bridge, handler: true, reply: String(e) }, "*"));' +
       '<' + '/script>';
     document.body.append(frame);`,
  )
  const seen = outcome as { bridge: string; handler: boolean; reply?: unknown }
  expect(seen.bridge).toBe('undefined')
  if (seen.handler) {
    expect(seen.reply).toEqual({ ok: false, error: "commands are only available to the application's own pages" })
  }
  expect(openedSince(opened)).toEqual([])
})

test('a frame of another origin does not load, even when made in a click handler', async () => {
  const opened = shell.openedInBrowser().length
  // A real page of another origin (the demo backend), so only the shell's policy can stop it.
  const foreign = `${DEMO_BACKEND_URL}/health`
  const button = await addButton(
    'make-frame',
    `const frame = document.createElement('iframe'); frame.id = 'foreign-frame'; frame.src = ${JSON.stringify(foreign)};
     document.body.append(frame);`,
  )
  await shell.driver.click(button)
  await shell.waitFor("return document.getElementById('foreign-frame') !== null")
  // A loaded foreign document would make the frame's document unreachable (another origin).
  const state = await watchFor(
    () =>
      shell.driver.executeScript(
        "const doc = document.getElementById('foreign-frame').contentDocument; return doc === null ? 'foreign' : doc.URL",
      ),
    (value) => value === 'foreign',
    2_000,
  )
  expect(state).toBe('about:blank')
  expect(openedSince(opened)).toEqual([])
})

test('the window does not stay on about:blank, about:srcdoc or a blob', async () => {
  for (const target of [
    "'about:blank'",
    "'about:srcdoc'",
    "URL.createObjectURL(new Blob(['<p>elsewhere</p>'], { type: 'text/html' }))",
  ]) {
    await shell.driver.executeScript(`setTimeout(() => { location.href = ${target} }, 0)`)
    // Either the navigation is stopped where it stands or the shell takes the window back to the
    // app; both end on an app page with the bridge. Passing once is not enough: the page seen first
    // may be the old one, before the navigation has even started.
    await staysOnAppPage(target)
  }
})

test('scripts cannot open the system browser without the user', async () => {
  const opened = shell.openedInBrowser().length
  await shell.driver.executeScript(
    `for (let i = 0; i < 5; i++) window.open('https://example.invalid/unasked-' + i, '_blank');
     const link = document.createElement('a'); link.href = 'https://example.invalid/unasked-link'; document.body.append(link); link.click();`,
  )
  // The user's click afterwards is the only one that may open anything.
  await shell.driver.click(await addButton('asked', "window.open('https://example.invalid/asked', '_blank')"))
  await expect.poll(() => openedSince(opened)).toEqual(['https://example.invalid/asked'])
})

test('a link the user follows goes to the system browser', async () => {
  const opened = shell.openedInBrowser().length
  await shell.driver.executeScript(
    `const link = document.createElement('a'); link.id = 'help-link'; link.href = 'https://example.invalid/help';
     link.textContent = 'help'; link.style.cssText = 'position:fixed;top:60px;left:8px;z-index:2147483647';
     document.body.append(link);`,
  )
  await shell.driver.click('#help-link')
  await expect.poll(() => openedSince(opened)).toEqual(['https://example.invalid/help'])
  expect(await shell.driver.currentUrl()).toMatch(/^clinora:\/\/localhost\//)
})

for (const { features, expected } of [
  { features: 'width=420,height=640', expected: { width: 420, height: 640 } },
  { features: 'width=40,height=30', expected: { width: 320, height: 240 } },
]) {
  test(`a second window opened with "${features}" gets ${expected.width} x ${expected.height}`, async () => {
    await shell.driver.executeScript(`window.sized = window.open('/records/new', '_blank', arguments[0])`, [features])
    await shell.waitFor(
      "return !!window.sized && window.sized.document.readyState === 'complete' && window.sized.location.href.startsWith(arguments[0])".replace(
        'arguments[0]',
        JSON.stringify(`${appOrigin}/`),
      ),
    )
    await expect
      .poll(() => shell.driver.executeScript('return { width: window.sized.innerWidth, height: window.sized.innerHeight }'), { timeout: 5_000 })
      .toEqual(expected)
    await shell.driver.executeScript('window.sized.close()')
    await shell.waitFor('return window.sized.closed === true')
  })
}
