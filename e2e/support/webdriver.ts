// A small W3C WebDriver client over fetch: just what the desktop shell tests need.

export type JsonValue = null | boolean | number | string | JsonValue[] | { [key: string]: JsonValue }

export interface BrowserOptions {
  binary: string
  args: string[]
}

export class WebDriverError extends Error {
  constructor(
    readonly status: number,
    readonly code: string,
    message: string,
  ) {
    super(`WebDriver ${code} (${status}): ${message}`)
    this.name = 'WebDriverError'
  }
}

interface WireResponse {
  value: JsonValue
}

function isObject(value: JsonValue | undefined): value is { [key: string]: JsonValue } {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

async function call(baseUrl: string, method: 'GET' | 'POST' | 'DELETE', path: string, body?: JsonValue): Promise<JsonValue> {
  const response = await fetch(`${baseUrl}${path}`, {
    method,
    headers: body === undefined ? {} : { 'Content-Type': 'application/json; charset=utf-8' },
    body: body === undefined ? undefined : JSON.stringify(body),
  })
  const text = await response.text()
  let parsed: WireResponse
  try {
    parsed = JSON.parse(text) as WireResponse
  } catch {
    throw new WebDriverError(response.status, 'invalid response', text.slice(0, 200))
  }
  const value = parsed.value
  if (!response.ok) {
    const code = isObject(value) && typeof value.error === 'string' ? value.error : 'unknown error'
    const message = isObject(value) && typeof value.message === 'string' ? value.message : text.slice(0, 200)
    throw new WebDriverError(response.status, code, message)
  }
  return value
}

export class WebDriverSession {
  private constructor(
    private readonly baseUrl: string,
    readonly id: string,
  ) {}

  /** Starts a session on a WebKitGTK program (capability `webkitgtk:browserOptions`). */
  static async create(baseUrl: string, browser: BrowserOptions): Promise<WebDriverSession> {
    const value = await call(baseUrl, 'POST', '/session', {
      capabilities: {
        alwaysMatch: {
          'webkitgtk:browserOptions': { binary: browser.binary, args: browser.args },
        },
      },
    })
    if (!isObject(value) || typeof value.sessionId !== 'string') {
      throw new WebDriverError(0, 'session not created', JSON.stringify(value))
    }
    return new WebDriverSession(baseUrl, value.sessionId)
  }

  private command(method: 'GET' | 'POST' | 'DELETE', path: string, body?: JsonValue): Promise<JsonValue> {
    return call(this.baseUrl, method, `/session/${this.id}${path}`, body)
  }

  async navigate(url: string): Promise<void> {
    await this.command('POST', '/url', { url })
  }

  async currentUrl(): Promise<string> {
    return String(await this.command('GET', '/url'))
  }

  async title(): Promise<string> {
    return String(await this.command('GET', '/title'))
  }

  /** Runs `script` as a function body; its return value comes back as JSON. */
  executeScript(script: string, args: JsonValue[] = []): Promise<JsonValue> {
    return this.command('POST', '/execute/sync', { script, args })
  }

  /** Runs `script` with a completion callback as its last argument and waits for it. */
  executeAsyncScript(script: string, args: JsonValue[] = []): Promise<JsonValue> {
    return this.command('POST', '/execute/async', { script, args })
  }

  /** Clicks the first element matching `selector` as the user would (a real input event). */
  async click(selector: string, using: 'css selector' | 'xpath' = 'css selector'): Promise<void> {
    const found = await this.command('POST', '/element', { using, value: selector })
    const id = isObject(found) ? Object.values(found)[0] : undefined
    if (typeof id !== 'string') throw new WebDriverError(0, 'no such element', selector)
    await this.command('POST', `/element/${id}/click`, {})
  }

  async setScriptTimeout(milliseconds: number): Promise<void> {
    await this.command('POST', '/timeouts', { script: milliseconds })
  }

  /** A PNG of the current window. */
  async screenshot(): Promise<Buffer> {
    const encoded = await this.command('GET', '/screenshot')
    return Buffer.from(String(encoded), 'base64')
  }

  async windowRect(): Promise<{ width: number; height: number }> {
    const value = await this.command('GET', '/window/rect')
    if (!isObject(value) || typeof value.width !== 'number' || typeof value.height !== 'number') {
      throw new WebDriverError(0, 'invalid window rect', JSON.stringify(value))
    }
    return { width: value.width, height: value.height }
  }

  async setWindowRect(size: { width: number; height: number }): Promise<{ width: number; height: number }> {
    await this.command('POST', '/window/rect', size)
    return this.windowRect()
  }

  async windowHandles(): Promise<string[]> {
    const value = await this.command('GET', '/window/handles')
    return Array.isArray(value) ? value.map(String) : []
  }

  async windowHandle(): Promise<string> {
    return String(await this.command('GET', '/window'))
  }

  async switchToWindow(handle: string): Promise<void> {
    await this.command('POST', '/window', { handle })
  }

  async delete(): Promise<void> {
    await this.command('DELETE', '')
  }
}

/** Polls the server's /status until it reports ready, within `timeoutMs`. */
export async function waitForWebDriver(baseUrl: string, timeoutMs: number): Promise<void> {
  const deadline = Date.now() + timeoutMs
  let lastError = 'no answer'
  while (Date.now() < deadline) {
    try {
      const value = await call(baseUrl, 'GET', '/status')
      if (isObject(value) && value.ready === true) return
      lastError = JSON.stringify(value)
    } catch (error) {
      lastError = String(error)
    }
    await new Promise((resolve) => setTimeout(resolve, 100))
  }
  throw new Error(`WebDriver at ${baseUrl} not ready after ${timeoutMs} ms: ${lastError}`)
}
