import { expect, test } from '@playwright/test'
import { DEMO_BACKEND_URL } from '../support/ports.ts'
import { appOrigin, googleAccount, startShell, type ShellSession } from '../support/shell.ts'

test.describe.configure({ mode: 'serial' })

interface Appointment {
  id: string
  status: string
}
interface Receipt {
  total: number
}

let shell: ShellSession

const signedInAs = `return document.querySelector('[data-testid="layout-sidebar"]') !== null && document.querySelector('[data-testid="user-menu-trigger"]')?.textContent.includes(${JSON.stringify(googleAccount)}) === true`

/** Calls the demo backend as the user signed in on the shell's current window. */
async function backendGet<T>(route: string): Promise<T> {
  const session = (await shell.driver.executeScript(
    "return { token: localStorage.getItem('auth_token'), providerId: localStorage.getItem('current_provider_id') }",
  )) as { token: string | null; providerId: string | null }
  const response = await fetch(`${DEMO_BACKEND_URL}${route}`, {
    headers: { Authorization: `Bearer ${session.token ?? ''}`, 'X-Provider-Id': session.providerId ?? '' },
  })
  expect(response.ok, `GET ${route}: ${response.status}`).toBe(true)
  return (await response.json()) as T
}

/** Waits, within `timeoutMs`, until the shell has more than `known` windows and returns the new one. */
async function newWindow(known: string[], timeoutMs = 15_000): Promise<string> {
  const added = async (): Promise<string | undefined> => (await shell.driver.windowHandles()).find((handle) => !known.includes(handle))
  await expect.poll(added, { message: 'a new window', timeout: timeoutMs }).toBeTruthy()
  return (await added()) ?? ''
}

async function waitForPrintRequests(count: number, timeoutMs = 10_000): Promise<string[]> {
  await expect.poll(() => shell.printRequests().length, { timeout: timeoutMs }).toBeGreaterThanOrEqual(count)
  return shell.printRequests()
}

const spaces = (text: string): string => text.replace(/\s/g, ' ')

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

test('the receipt opens in a second window of a printable size and its print request reaches the shell', async () => {
  const completed = await backendGet<{ items: Appointment[] }>('/api/v1/appointments?status=COMPLETED&size=1')
  const appointment = completed.items[0]
  if (!appointment) throw new Error('The seed has no completed appointment')
  const receipt = await backendGet<Receipt>(`/api/v1/appointments/${appointment.id}/receipt`)

  const main = await shell.driver.windowHandle()
  await shell.driver.navigate(`${appOrigin}/appointments/${appointment.id}`)
  await shell.waitFor(`return document.querySelector('[data-testid="action-bar"] [data-action="receipt"]') !== null`, 30_000)
  await shell.driver.click('[data-testid="action-bar"] [data-action="receipt"]')

  const receiptWindow = await newWindow([main])
  await shell.driver.switchToWindow(receiptWindow)
  await shell.waitFor(`return document.querySelector('[data-testid="receipt-total"]') !== null`, 30_000)
  expect(new URL(await shell.driver.currentUrl()).pathname).toBe(`/appointments/${appointment.id}/receipt`)
  // The size the page asked for (640 x 800), which the shell's bounds admit as it is.
  expect(await shell.driver.windowRect()).toEqual({ width: 640, height: 800 })
  // A receipt page stands alone: no sidebar of the main layout.
  expect(await shell.driver.executeScript(`return document.querySelector('[data-testid="layout-sidebar"]') === null`)).toBe(true)
  const total = String(await shell.driver.executeScript(`return document.querySelector('[data-testid="receipt-total"]').textContent.trim()`))
  const expected = new Intl.NumberFormat('vi-VN', { style: 'currency', currency: 'VND' }).format(receipt.total)
  expect(spaces(total)).toBe(spaces(expected))
  expect(total).toMatch(/₫$/)

  expect(shell.printRequests()).toEqual([])
  await shell.driver.click('//button[normalize-space()="In biên nhận"]', 'xpath')
  const requests = await waitForPrintRequests(1)
  expect(requests).toEqual([`${appOrigin}/appointments/${appointment.id}/receipt`])
  // The page goes on after the request: nothing modal holds it.
  expect(await shell.driver.executeScript('return document.readyState')).toBe('complete')
  await shell.screenshot('shell-receipt-window')

  await shell.driver.executeScript('window.close()')
  await shell.driver.switchToWindow(main)
  await expect.poll(() => shell.driver.windowHandles(), { timeout: 10_000 }).toEqual([main])
})
