import type { KeyValueStorage } from '../authStorage'
import type { FetchFunction } from '../apiFetcher'

/** One request as the fake backend saw it. */
export interface RecordedRequest {
  url: string
  method: string
  headers: Headers
  body: BodyInit | null | undefined
}

export type Responder = (request: RecordedRequest) => Response | Promise<Response>

const STATUS_TEXTS: Readonly<Record<number, string>> = {
  200: 'OK',
  204: 'No Content',
  401: 'Unauthorized',
  404: 'Not Found',
  408: 'Request Timeout',
  409: 'Conflict',
  425: 'Too Early',
  429: 'Too Many Requests',
  500: 'Internal Server Error',
  502: 'Bad Gateway',
  503: 'Service Unavailable',
  504: 'Gateway Timeout',
}

/** A response with the standard status text; records and lists become JSON. */
export function reply(status: number, body?: unknown, contentType?: string): Response {
  const init: ResponseInit = { status, statusText: STATUS_TEXTS[status] ?? '' }
  if (body === undefined || body === null) return new Response(null, init)
  if (typeof body === 'string' || body instanceof Blob) {
    return new Response(body, { ...init, headers: contentType ? { 'content-type': contentType } : {} })
  }
  return new Response(JSON.stringify(body), { ...init, headers: { 'content-type': contentType ?? 'application/json' } })
}

/** A `fetch` stand-in that records every request (synchronously, at call time) and answers through `responder`. */
export function createFakeBackend(responder: Responder) {
  const requests: RecordedRequest[] = []
  const fetch: FetchFunction = async (url, init) => {
    const request: RecordedRequest = {
      url,
      method: init.method ?? 'GET',
      headers: new Headers(init.headers),
      body: init.body,
    }
    requests.push(request)
    if (init.signal?.aborted) throw new DOMException('This operation was aborted', 'AbortError')
    return responder(request)
  }
  return { fetch, requests }
}

/** An in-memory storage that also shows what it holds. */
export function createMemoryStorage(initial: Record<string, string> = {}) {
  const values = new Map(Object.entries(initial))
  const storage: KeyValueStorage = {
    getItem: (key) => values.get(key) ?? null,
    setItem: (key, value) => void values.set(key, value),
    removeItem: (key) => void values.delete(key),
  }
  return { storage, snapshot: () => Object.fromEntries(values) }
}

/** A promise with its resolve function exposed, to hold an answer back until a test releases it. */
export function deferred<T>() {
  let resolve!: (value: T) => void
  const promise = new Promise<T>((done) => {
    resolve = done
  })
  return { promise, resolve }
}
