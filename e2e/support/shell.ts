// Starts the real desktop shell under WebKitWebDriver for the shell tests.

import { spawn, type ChildProcess } from 'node:child_process'
import {
  chmodSync,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from 'node:fs'
import { createServer } from 'node:net'
import { tmpdir } from 'node:os'
import path from 'node:path'
import { fileURLToPath } from 'node:url'
import { expect } from '@playwright/test'
import { WebDriverSession, waitForWebDriver, type JsonValue } from './webdriver.ts'

const here = path.dirname(fileURLToPath(import.meta.url))
export const repoRoot = path.resolve(here, '..', '..')
export const shellBinary = process.env.CLINORA_SHELL_BINARY ?? path.join(repoRoot, 'shell', 'build', 'clinora')
export const artifactsDir = path.join(repoRoot, 'e2e', 'artifacts')
export const appOrigin = 'clinora://localhost'
/** The demo backend's stand-in for Google's authorization page, as config/demo.env sets it. */
const googleAuthorizationUrl = process.env.CLINORA_OAUTH_AUTH_URL || 'http://127.0.0.1:8787/google/oauth2/auth'
/** The Google account the stand-in browser signs in with. */
export const googleAccount = 'lan.nguyen@anbinhvet.vn'

async function freePort(): Promise<number> {
  return new Promise((resolve, reject) => {
    const server = createServer()
    server.unref()
    server.on('error', reject)
    server.listen(0, '127.0.0.1', () => {
      const address = server.address()
      const port = typeof address === 'object' && address !== null ? address.port : 0
      server.close(() => resolve(port))
    })
  })
}

export interface ShellSession {
  driver: WebDriverSession
  /** Polls `script` (a function body returning a boolean) until true, within `timeoutMs`. */
  waitFor(script: string, timeoutMs?: number): Promise<void>
  /** URLs the shell handed to the system browser so far (recorded instead of opening one). */
  openedInBrowser(): string[]
  /** Pages whose window.print() reached the shell so far (recorded instead of a print dialog). */
  printRequests(): string[]
  /** Desktop notifications the shell has shown so far, in order. */
  notifications(): DesktopNotification[]
  /** Saves a PNG of the window to e2e/artifacts/<name>.png and returns its path. */
  screenshot(name: string): Promise<string>
  /** The shell's processes (the program and the web view's helpers), without the WebDriver server. */
  processIds(): string[]
  stop(): Promise<void>
}

/** A desktop notification as the shell recorded it. */
export interface DesktopNotification {
  title: string
  body: string
}

export interface StartShellOptions {
  /**
   * Profile directory (the shell's local storage lives there) to reuse, for tests
   * that restart the shell; it is then kept on stop. By default every run gets a
   * private profile that is removed afterwards.
   */
  profileDir?: string
}

/** Makes a profile directory that outlives one shell run; the caller removes it with `removeShellProfile`. */
export function createShellProfile(): string {
  return mkdtempSync(path.join(tmpdir(), 'clinora-shell-'))
}

/**
 * Removes a profile directory. Call it once the shell that used it has stopped; a directory that
 * refills during removal (a late cache write) is retried.
 */
export function removeShellProfile(profile: string): void {
  rmSync(profile, { recursive: true, force: true, maxRetries: 20, retryDelay: 100 })
}

/** The environment entry that marks every process started for `profile`. */
function profileMarker(profile: string): string {
  return `XDG_DATA_HOME=${path.join(profile, 'data')}`
}

/** Process ids whose environment carries `marker`: the driver, the shell and the web view's helpers. */
function processesWith(marker: string): string[] {
  const found: string[] = []
  for (const pid of readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue
    try {
      if (readFileSync(`/proc/${pid}/environ`, 'utf8').split('\0').includes(marker)) found.push(pid)
    } catch {
      // Gone meanwhile, or not ours to read.
    }
  }
  return found
}

/**
 * Waits, within `timeoutMs`, until no process of the shell run on `profile` is left. The web view's
 * helper processes outlive the session for a moment; a new run on the same profile must not start
 * while they still hold its storage, nor may the profile be removed under them.
 */
async function waitForProfileRelease(profile: string, timeoutMs = 10_000): Promise<void> {
  const marker = profileMarker(profile)
  const deadline = Date.now() + timeoutMs
  let left = processesWith(marker)
  while (left.length > 0 && Date.now() < deadline) {
    await new Promise((resolve) => setTimeout(resolve, 50))
    left = processesWith(marker)
  }
  if (left.length > 0) {
    console.warn(`shell processes still running on ${profile} after ${timeoutMs} ms: ${left.join(', ')}`)
  }
}

export async function startShell(options: StartShellOptions = {}): Promise<ShellSession> {
  const port = await freePort()
  const baseUrl = `http://127.0.0.1:${port}`
  // A private profile per run: local storage of earlier runs must not leak into the tests.
  const ownsProfile = options.profileDir === undefined
  const profile = options.profileDir ?? createShellProfile()
  // Stands in for the system browser: records each URL it is asked to open, and
  // plays the user on the demo backend's Google sign-in page by following the
  // authorization URL with an account chosen up front (login_hint).
  const openedLog = path.join(profile, 'opened-urls.txt')
  const browser = path.join(profile, 'record-browser.sh')
  writeFileSync(
    browser,
    [
      '#!/bin/sh',
      `printf '%s\\n' "$1" >> '${openedLog}'`,
      'case "$1" in',
      `  ${googleAuthorizationUrl}\\?*) curl -s -L -o /dev/null "$1&login_hint=${googleAccount}" & ;;`,
      'esac',
      '',
    ].join('\n'),
  )
  chmodSync(browser, 0o755)
  // Under --automation the shell records each print request here instead of opening the print dialog.
  const printLog = path.join(profile, 'print-requests.txt')
  // Under --automation the shell also records each desktop notification it shows here.
  const notificationLog = path.join(profile, 'notifications.txt')
  const driverProcess: ChildProcess = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: ['ignore', 'inherit', 'inherit'],
    env: {
      ...process.env,
      XDG_DATA_HOME: path.join(profile, 'data'),
      XDG_CACHE_HOME: path.join(profile, 'cache'),
      XDG_CONFIG_HOME: path.join(profile, 'config'),
      // Links to other sites must not open a real browser during tests.
      BROWSER: `${browser} %s`,
      CLINORA_PRINT_REQUEST_LOG: printLog,
      CLINORA_NOTIFICATION_LOG: notificationLog,
    },
  })
  const stopDriver = async (): Promise<void> => {
    if (driverProcess.exitCode === null && driverProcess.signalCode === null) {
      const exited = new Promise((resolve) => driverProcess.once('exit', resolve))
      driverProcess.kill('SIGTERM')
      await Promise.race([exited, new Promise((resolve) => setTimeout(resolve, 5000))])
    }
    await waitForProfileRelease(profile)
    if (ownsProfile) removeShellProfile(profile)
  }

  let driver: WebDriverSession
  try {
    await waitForWebDriver(baseUrl, 20_000)
    driver = await WebDriverSession.create(baseUrl, { binary: shellBinary, args: ['--automation'] })
  } catch (error) {
    await stopDriver()
    throw error
  }

  const waitFor = async (script: string, timeoutMs = 15_000): Promise<void> => {
    const read = async (): Promise<JsonValue> => {
      try {
        return await driver.executeScript(script)
      } catch (error) {
        return String(error) // the document is being replaced
      }
    }
    await expect.poll(read, { message: `condition not met: ${script}`, timeout: timeoutMs, intervals: [100] }).toBe(true)
  }

  return {
    driver,
    waitFor,
    openedInBrowser(): string[] {
      if (!existsSync(openedLog)) return []
      return readFileSync(openedLog, 'utf8').split('\n').filter((line) => line !== '')
    },
    printRequests(): string[] {
      if (!existsSync(printLog)) return []
      return readFileSync(printLog, 'utf8')
        .split('\n')
        .filter((line) => line.startsWith('print '))
        .map((line) => line.slice('print '.length))
    },
    notifications(): DesktopNotification[] {
      if (!existsSync(notificationLog)) return []
      return readFileSync(notificationLog, 'utf8')
        .split('\n')
        .filter((line) => line.startsWith('notification '))
        .map((line) => {
          const [title = '', body = ''] = line.slice('notification '.length).split('\t')
          return { title, body }
        })
    },
    async screenshot(name: string): Promise<string> {
      mkdirSync(artifactsDir, { recursive: true })
      const file = path.join(artifactsDir, `${name}.png`)
      writeFileSync(file, await driver.screenshot())
      return file
    },
    processIds(): string[] {
      return processesWith(profileMarker(profile)).filter((pid) => {
        try {
          return readFileSync(`/proc/${pid}/comm`, 'utf8').trim() !== 'WebKitWebDriver'
        } catch {
          return false
        }
      })
    },
    async stop(): Promise<void> {
      try {
        await driver.delete()
      } finally {
        await stopDriver()
      }
    },
  }
}
