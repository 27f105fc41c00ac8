import { ApiError } from './ApiError'
import {
  CURRENT_PROVIDER_ID_KEY,
  lazyLocalStorage,
  readStoredValue,
  type KeyValueStorage,
} from './authStorage'
import { checkAnswer, type AnswerSchema } from './answerSchema'
import { authResponseSchema } from '../session/authRecords'
import { readErrorBody, readResponseBody } from './responseBody'
import {
  createTokenProvider,
  REFRESH_PATH,
  type IssuedTokens,
  type RefreshLocks,
  type StorageChangeSource,
  type TokenProvider,
} from './tokenProvider'
import { joinBaseUrl, withQuery, type QueryParams } from './url'

export type HttpMethod = 'GET' | 'HEAD' | 'POST' | 'PUT' | 'PATCH' | 'DELETE' | 'OPTIONS'

/** A request body: a record or list (sent as JSON) or anything `fetch` sends as it is (FormData, Blob, text). */
export type ApiBody = BodyInit | object

export interface ApiRequestOptions {
  /** @default 'GET' */
  method?: HttpMethod | Lowercase<HttpMethod>
  /** Query values; merged with `params`, `query` winning on equal keys. */
  query?: QueryParams
  params?: QueryParams
  /** Sent for POST, PUT, PATCH and DELETE only. */
  body?: ApiBody | null
  headers?: HeadersInit
  signal?: AbortSignal
  /**
   * The shape a successful answer must have. An answer that does not match fails with an
   * `ApiError` naming what is wrong; a matching one resolves with the schema's output.
   */
  schema?: AnswerSchema
}

/**
 * Performs one backend call. With a `schema` it resolves with the schema's output; without
 * one, with the parsed response body as `unknown`.
 */
export interface ApiFetcher {
  <T>(path: string, options: ApiRequestOptions & { schema: AnswerSchema<T> }): Promise<T>
  (path: string, options?: ApiRequestOptions): Promise<unknown>
  /** The access token this fetcher sends, shared with live connections. */
  readonly tokens: TokenProvider
}

export type FetchFunction = (url: string, init: RequestInit) => Promise<Response>

export interface ApiFetcherOptions {
  /** Backend base URL; empty or absent means `/api`. */
  baseUrl?: string
  /** Holds the tokens and the current clinic. @default window.localStorage */
  storage?: KeyValueStorage
  /** @default the platform `fetch` */
  fetch?: FetchFunction
  /** Called when the backend refuses a token refresh, after the stored sign-in has been removed. */
  onSessionExpired?: () => void
  /** @default `navigator.locks` */
  locks?: RefreshLocks | null
  /** @default the window's `storage` events */
  otherWindows?: StorageChangeSource | null
  /** True while the page is being left: tokens are not written then. */
  isLeaving?: () => boolean
}

/** Methods that change data: never repeated after a server or network failure. */
const PAYLOAD_METHODS = new Set(['POST', 'PUT', 'PATCH', 'DELETE'])
const RETRY_STATUSES = new Set([408, 409, 425, 429, 500, 502, 503, 504])

function isJsonBody(body: unknown): body is object {
  if (typeof body !== 'object' || body === null) return false
  if (Array.isArray(body)) return true
  const prototype: unknown = Object.getPrototypeOf(body)
  if (prototype === Object.prototype || prototype === null) return true
  return typeof Reflect.get(body, 'toJSON') === 'function'
}

/**
 * Only the caller's own abort counts as one. A request the browser gave up by itself (the
 * engine dropping its load, a connection reset) got no answer and may be sent once more.
 */
function isCallerAbort(signal: AbortSignal | null | undefined): boolean {
  return signal?.aborted === true
}

function discardBody(response: Response): void {
  try {
    void response.body?.cancel().catch(() => undefined)
  } catch {
    // The body was already consumed or never existed.
  }
}

function mergeQuery(params: QueryParams | undefined, query: QueryParams | undefined): QueryParams | undefined {
  if (!params) return query
  if (!query) return params
  return { ...params, ...query }
}

export function createApiFetcher(options: ApiFetcherOptions = {}): ApiFetcher {
  const baseUrl = options.baseUrl
  const storage: KeyValueStorage = options.storage ?? lazyLocalStorage()
  const fetchImpl: FetchFunction = options.fetch ?? ((url, init) => globalThis.fetch(url, init))

  /** Sends the request, repeating it once more when allowed and the failure is worth it. */
  async function send(url: string, init: RequestInit, method: string, repeatsLeft: number): Promise<Response> {
    let response: Response
    try {
      response = await fetchImpl(url, init)
    } catch (cause) {
      if (repeatsLeft > 0 && !isCallerAbort(init.signal)) {
        return send(url, init, method, repeatsLeft - 1)
      }
      throw new ApiError({ method, url, cause })
    }
    if (repeatsLeft > 0 && RETRY_STATUSES.has(response.status) && !init.signal?.aborted) {
      discardBody(response)
      return send(url, init, method, repeatsLeft - 1)
    }
    return response
  }

  async function readResult<T>(response: Response, method: string, url: string, schema: AnswerSchema<T>): Promise<T>
  async function readResult(response: Response, method: string, url: string, schema?: AnswerSchema): Promise<unknown>
  async function readResult(response: Response, method: string, url: string, schema?: AnswerSchema): Promise<unknown> {
    const { status, statusText } = response
    if (status >= 400) {
      const data = await readErrorBody(response, method)
      throw new ApiError({ method, url, status, statusText, data })
    }
    const body = await readResponseBody(response, method)
    if (schema === undefined) return body
    const checked = checkAnswer(schema, body)
    if (!checked.ok) throw new ApiError({ method, url, status, statusText, data: body, invalidAnswer: checked.problem })
    return checked.value
  }

  async function requestRefresh(refreshToken: string): Promise<IssuedTokens> {
    const url = joinBaseUrl(baseUrl, REFRESH_PATH)
    const init: RequestInit = {
      method: 'POST',
      headers: { 'content-type': 'application/json', accept: 'application/json' },
      body: JSON.stringify({ refreshToken }),
    }
    return readResult(await send(url, init, 'POST', 0), 'POST', url, authResponseSchema)
  }

  const tokens = createTokenProvider({
    storage,
    requestRefresh,
    onSessionExpired: options.onSessionExpired,
    locks: options.locks,
    otherWindows: options.otherWindows,
    isLeaving: options.isLeaving,
  })

  function requestHeaders(extra: HeadersInit | undefined, jsonBody: boolean): Headers {
    // Read at the start of every request, so a refreshed token or a new clinic applies at once.
    const headers = new Headers()
    const token = tokens.accessToken()
    if (token !== null) headers.set('Authorization', `Bearer ${token}`)
    const providerId = readStoredValue(storage, CURRENT_PROVIDER_ID_KEY)
    if (providerId !== null) headers.set('X-Provider-Id', providerId)
    new Headers(extra).forEach((value, name) => headers.set(name, value))
    if (jsonBody) {
      if (!headers.has('content-type')) headers.set('content-type', 'application/json')
      if (!headers.has('accept')) headers.set('accept', 'application/json')
    }
    return headers
  }

  async function apiFetcher(path: string, request: ApiRequestOptions = {}): Promise<unknown> {
    const method = (request.method ?? 'GET').toUpperCase()
    const changesData = PAYLOAD_METHODS.has(method)
    const url = withQuery(joinBaseUrl(baseUrl, path), mergeQuery(request.params, request.query))
    const payload = changesData ? request.body : undefined
    const jsonBody = isJsonBody(payload)
    const headers = requestHeaders(request.headers, jsonBody)
    const init: RequestInit = { method, headers }
    if (payload !== undefined && payload !== null) {
      init.body = jsonBody ? JSON.stringify(payload) : (payload as BodyInit)
    }
    if (request.signal) init.signal = request.signal
    const repeats = changesData ? 0 : 1

    const sentToken = headers.get('Authorization')?.replace(/^Bearer /, '') ?? null
    let response = await send(url, init, method, repeats)
    if (response.status === 401 && tokens.canRefresh(url)) {
      discardBody(response)
      const accessToken = await tokens.refreshAccessToken(sentToken)
      const renewed = new Headers(headers)
      renewed.set('Authorization', `Bearer ${accessToken}`)
      // The outcome of this one repetition is the caller's, whatever it is: a 401 here is final.
      response = await send(url, { ...init, headers: renewed }, method, repeats)
    }
    return readResult(response, method, url, request.schema)
  }

  return Object.assign(apiFetcher, { tokens }) as ApiFetcher
}
