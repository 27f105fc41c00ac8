import { describe, expect, it, vi } from 'vitest'
import { ApiError } from './ApiError'
import { createApiFetcher, type ApiBody } from './apiFetcher'
import { createFakeBackend, createMemoryStorage, deferred, reply, type Responder } from './testing/fakeBackend'

const BASE = 'https://api.clinic.test'
const REFRESH_URL = `${BASE}/api/v1/auth/refresh`
const SIGNED_IN = {
  auth_token: 'old-access',
  auth_refresh_token: 'old-refresh',
  auth_user: '{"email":"an@clinic.vn"}',
  current_provider_id: 'clinic-1',
}
const REFRESHED = {
  accessToken: 'new-access',
  refreshToken: 'new-refresh',
  user: { email: 'an@clinic.vn', fullName: 'An', avatarUrl: null },
}

function setup(responder: Responder, stored: Record<string, string> = SIGNED_IN) {
  const backend = createFakeBackend(responder)
  const memory = createMemoryStorage(stored)
  const onSessionExpired = vi.fn()
  const apiFetcher = createApiFetcher({ baseUrl: BASE, storage: memory.storage, fetch: backend.fetch, onSessionExpired })
  const refreshRequests = () => backend.requests.filter((request) => request.url === REFRESH_URL)
  const dataRequests = () => backend.requests.filter((request) => request.url !== REFRESH_URL)
  return { backend, memory, onSessionExpired, apiFetcher, refreshRequests, dataRequests }
}

/** Answers 401 to the old access token and 200 to the refreshed one. */
const acceptsOnlyNewToken: Responder = (request) =>
  request.headers.get('Authorization') === 'Bearer new-access' ? reply(200, { url: request.url }) : reply(401)

describe('request building', () => {
  it('reads the token and the clinic from storage at the start of each request', async () => {
    const { apiFetcher, backend, memory } = setup(() => reply(200, {}))
    await apiFetcher('/api/v1/provider')
    memory.storage.setItem('auth_token', 'second-token')
    memory.storage.setItem('current_provider_id', 'clinic-2')
    await apiFetcher('/api/v1/provider')
    memory.storage.removeItem('auth_token')
    memory.storage.removeItem('current_provider_id')
    await apiFetcher('/api/v1/provider')

    const seen = backend.requests.map((r) => [r.headers.get('Authorization'), r.headers.get('X-Provider-Id')])
    expect(seen).toEqual([
      ['Bearer old-access', 'clinic-1'],
      ['Bearer second-token', 'clinic-2'],
      [null, null],
    ])
  })

  it('joins the base URL and path and merges params with query', async () => {
    const { apiFetcher, backend } = setup(() => reply(200, {}))
    await apiFetcher('/api/v1/appointments', { params: { page: 0, size: 10 }, query: { size: 20, status: 'PENDING' } })
    expect(backend.requests[0]?.url).toBe(`${BASE}/api/v1/appointments?page=0&size=20&status=PENDING`)
  })

  it('uses /api as the base when none is configured', async () => {
    const backend = createFakeBackend(() => reply(200, {}))
    const apiFetcher = createApiFetcher({ storage: createMemoryStorage().storage, fetch: backend.fetch })
    await apiFetcher('/api/v1/auth/me')
    expect(backend.requests[0]?.url).toBe('/api/v1/auth/me')
  })

  const form = new FormData()
  form.append('file', new Blob(['x']), 'a.jpg')
  it.each<[string, 'POST' | 'GET', ApiBody, HeadersInit | undefined, unknown, string | null]>([
    ['a record as JSON', 'POST', { note: 'Hi' }, undefined, '{"note":"Hi"}', 'application/json'],
    ['a list as JSON', 'POST', [1, 2], undefined, '[1,2]', 'application/json'],
    ['a form unchanged', 'POST', form, undefined, form, null],
    ['text unchanged', 'POST', 'raw', undefined, 'raw', null],
    ['a given content type unchanged', 'POST', { a: 1 }, { 'Content-Type': 'application/merge-patch+json' }, '{"a":1}', 'application/merge-patch+json'],
    ['no body on GET', 'GET', { a: 1 }, undefined, undefined, null],
  ])('sends %s', async (_name, method, body, headers, sentBody, contentType) => {
    const { apiFetcher, backend } = setup(() => reply(200, {}))
    await apiFetcher('/api/v1/x', { method, body, headers })
    const sent = backend.requests[0]
    expect(sent?.body).toBe(sentBody)
    expect(sent?.headers.get('content-type')).toBe(contentType)
    expect(sent?.headers.get('accept')).toBe(contentType === null ? null : 'application/json')
  })
})

describe('response handling', () => {
  it.each<[string, () => Response, 'GET' | 'HEAD', unknown]>([
    ['JSON', () => reply(200, { id: 1 }), 'GET', { id: 1 }],
    ['a +json type', () => reply(200, '{"title":"x"}', 'application/problem+json; charset=utf-8'), 'GET', { title: 'x' }],
    ['text', () => reply(200, 'xin chào', 'text/plain; charset=utf-8'), 'GET', 'xin chào'],
    ['an empty JSON body', () => reply(200, '', 'application/json'), 'GET', undefined],
    ['204', () => reply(204), 'GET', undefined],
    ['a HEAD answer', () => reply(200, { id: 1 }), 'HEAD', undefined],
  ])('reads %s', async (_name, answer, method, expected) => {
    const { apiFetcher } = setup(answer)
    await expect(apiFetcher('/api/v1/x', { method })).resolves.toEqual(expected)
  })

  it('gives other types as bytes', async () => {
    const { apiFetcher } = setup(() => reply(200, new Blob([new Uint8Array([1, 2, 3])]), 'application/pdf'))
    const body = await apiFetcher('/api/v1/x')
    if (!(body instanceof Blob)) throw new Error('expected a Blob')
    expect([...new Uint8Array(await body.arrayBuffer())]).toEqual([1, 2, 3])
  })
})

describe('failure value', () => {
  it('names the request line and status and carries the parsed body', async () => {
    const { apiFetcher } = setup(() => reply(404, { message: 'Không tìm thấy' }))
    const error = await apiFetcher('/api/v1/appointments/7', { query: { full: true } }).catch((e: unknown) => e)
    expect(error).toBeInstanceOf(ApiError)
    expect(error).toMatchObject({
      message: `[GET] "${BASE}/api/v1/appointments/7?full=true": 404 Not Found`,
      data: { message: 'Không tìm thấy' },
      status: 404,
      statusCode: 404,
      statusText: 'Not Found',
      statusMessage: 'Not Found',
    })
  })

  it('carries a body that is not JSON as text', async () => {
    const { apiFetcher } = setup(() => reply(409, 'busy', 'text/plain'))
    await expect(apiFetcher('/api/v1/x', { method: 'post' })).rejects.toMatchObject({
      message: `[POST] "${BASE}/api/v1/x": 409 Conflict`,
      data: 'busy',
    })
  })
})

describe('repetition after a server or network failure', () => {
  it.each([
    ['GET', 503, 2],
    ['GET', 408, 2],
    ['GET', 409, 2],
    ['GET', 425, 2],
    ['GET', 429, 2],
    ['GET', 500, 2],
    ['GET', 502, 2],
    ['GET', 504, 2],
    ['HEAD', 503, 2],
    ['GET', 404, 1],
    ['GET', 501, 1],
    ['POST', 503, 1],
    ['PUT', 500, 1],
    ['PATCH', 502, 1],
    ['DELETE', 504, 1],
  ] as const)('%s answered %i is sent %i time(s) in all', async (method, status, times) => {
    const { apiFetcher, backend } = setup(() => reply(status))
    await expect(apiFetcher('/api/v1/x', { method })).rejects.toMatchObject({ status })
    expect(backend.requests).toHaveLength(times)
  })

  it('resolves with the repeated answer when it succeeds', async () => {
    const answers = [reply(503), reply(200, { ok: true })]
    const { apiFetcher, backend } = setup(() => answers.shift() ?? reply(500))
    await expect(apiFetcher('/api/v1/x')).resolves.toEqual({ ok: true })
    expect(backend.requests).toHaveLength(2)
  })

  it('repeats a GET without response once, then fails with "<no response>"', async () => {
    const { apiFetcher, backend } = setup(() => {
      throw new TypeError('Failed to fetch')
    })
    await expect(apiFetcher('/api/v1/x')).rejects.toMatchObject({
      message: `[GET] "${BASE}/api/v1/x": <no response> Failed to fetch`,
      status: undefined,
    })
    expect(backend.requests).toHaveLength(2)
  })

  it('does not repeat a POST without response', async () => {
    const { apiFetcher, backend } = setup(() => {
      throw new TypeError('Failed to fetch')
    })
    await expect(apiFetcher('/api/v1/x', { method: 'POST', body: {} })).rejects.toBeInstanceOf(ApiError)
    expect(backend.requests).toHaveLength(1)
  })

  it('repeats a GET once whose load the browser dropped by itself', async () => {
    const answers: Array<() => Response> = [
      () => {
        throw new DOMException('Load cancelled', 'AbortError')
      },
      () => reply(200, { ok: true }),
    ]
    const { apiFetcher, backend } = setup(() => (answers.shift() ?? (() => reply(500)))())
    await expect(apiFetcher('/api/v1/auth/me')).resolves.toEqual({ ok: true })
    expect(backend.requests).toHaveLength(2)
  })

  it('does not repeat an aborted request', async () => {
    const { apiFetcher, backend } = setup(() => reply(200, {}))
    const controller = new AbortController()
    controller.abort()
    await expect(apiFetcher('/api/v1/x', { signal: controller.signal })).rejects.toMatchObject({
      message: expect.stringContaining('<no response>'),
    })
    expect(backend.requests).toHaveLength(1)
  })
})

describe('access-token refresh on 401', () => {
  it('makes one refresh for ten parallel 401s and repeats each request once with the new token', async () => {
    const refreshAnswer = deferred<Response>()
    const { apiFetcher, memory, refreshRequests, dataRequests } = setup((request) =>
      request.url === REFRESH_URL ? refreshAnswer.promise : acceptsOnlyNewToken(request),
    )
    const paths = Array.from({ length: 10 }, (_, i) => `/api/v1/items/${i}`)
    const results = Promise.all(paths.map((path) => apiFetcher(path, { method: 'PATCH', body: { n: 1 } })))

    // Every request has had its 401 and waits while the single refresh is held back.
    await vi.waitFor(() => expect(refreshRequests()).toHaveLength(1))
    refreshAnswer.resolve(reply(200, REFRESHED))

    expect(await results).toEqual(paths.map((path) => ({ url: `${BASE}${path}` })))
    expect(refreshRequests()).toHaveLength(1)
    const repeats = dataRequests().filter((r) => r.headers.get('Authorization') === 'Bearer new-access')
    expect(repeats.map((r) => r.url).sort()).toEqual(paths.map((path) => `${BASE}${path}`).sort())
    expect(repeats.every((r) => r.method === 'PATCH' && r.body === '{"n":1}' && r.headers.get('X-Provider-Id') === 'clinic-1')).toBe(true)
    expect(dataRequests()).toHaveLength(20)
    expect(memory.snapshot()).toEqual({
      auth_token: 'new-access',
      auth_refresh_token: 'new-refresh',
      auth_user: JSON.stringify(REFRESHED.user),
      current_provider_id: 'clinic-1',
    })
  })

  it('posts the refresh token without the client headers', async () => {
    const { apiFetcher, refreshRequests } = setup((request) =>
      request.url === REFRESH_URL ? reply(200, REFRESHED) : acceptsOnlyNewToken(request),
    )
    await apiFetcher('/api/v1/auth/me')
    const refresh = refreshRequests()[0]
    expect(refresh?.method).toBe('POST')
    expect(refresh?.body).toBe('{"refreshToken":"old-refresh"}')
    expect(refresh?.headers.get('Authorization')).toBeNull()
    expect(refresh?.headers.get('X-Provider-Id')).toBeNull()
  })

  it('fails every waiting request with the refresh failure, ends the session once and keeps the clinic', async () => {
    const refreshAnswer = deferred<Response>()
    const { apiFetcher, memory, onSessionExpired, refreshRequests, dataRequests } = setup((request) =>
      request.url === REFRESH_URL ? refreshAnswer.promise : reply(401),
    )
    const outcomes = Promise.allSettled([1, 2, 3].map((i) => apiFetcher(`/api/v1/items/${i}`)))
    await vi.waitFor(() => expect(refreshRequests()).toHaveLength(1))
    refreshAnswer.resolve(reply(401, { message: 'Refresh token expired' }))

    const reasons = (await outcomes).map((outcome) => (outcome.status === 'rejected' ? outcome.reason : outcome))
    for (const reason of reasons) {
      expect(reason).toMatchObject({ message: `[POST] "${REFRESH_URL}": 401 Unauthorized`, status: 401 })
    }
    expect(dataRequests()).toHaveLength(3)
    expect(onSessionExpired).toHaveBeenCalledTimes(1)
    expect(memory.snapshot()).toEqual({ current_provider_id: 'clinic-1' })
  })

  it('does not refresh again when the repeated request gets 401', async () => {
    const { apiFetcher, refreshRequests, dataRequests, onSessionExpired } = setup((request) =>
      request.url === REFRESH_URL ? reply(200, REFRESHED) : reply(401),
    )
    await expect(apiFetcher('/api/v1/x')).rejects.toMatchObject({ status: 401 })
    expect(refreshRequests()).toHaveLength(1)
    expect(dataRequests().map((r) => r.headers.get('Authorization'))).toEqual(['Bearer old-access', 'Bearer new-access'])
    expect(onSessionExpired).not.toHaveBeenCalled()
  })

  it('does not answer a 401 on the refresh URL with a refresh', async () => {
    const { apiFetcher, backend } = setup(() => reply(401))
    await expect(apiFetcher('/api/v1/auth/refresh', { method: 'POST', body: {} })).rejects.toMatchObject({ status: 401 })
    expect(backend.requests).toHaveLength(1)
  })

  it('treats a 401 without a stored refresh token as an ordinary failure', async () => {
    const { apiFetcher, backend, onSessionExpired } = setup(() => reply(401), { auth_token: 'old-access' })
    await expect(apiFetcher('/api/v1/x')).rejects.toMatchObject({ message: `[GET] "${BASE}/api/v1/x": 401 Unauthorized` })
    expect(backend.requests).toHaveLength(1)
    expect(onSessionExpired).not.toHaveBeenCalled()
  })

  it('starts a new refresh for a 401 after the previous one has ended', async () => {
    // Each issued access token is good for one request only.
    let issued = 0
    const spent = new Set<string>(['Bearer old-access'])
    const { apiFetcher, refreshRequests } = setup((request) => {
      if (request.url === REFRESH_URL) return reply(200, { ...REFRESHED, accessToken: `new-${++issued}` })
      const auth = request.headers.get('Authorization') ?? ''
      if (spent.has(auth)) return reply(401)
      spent.add(auth)
      return reply(200, {})
    })
    await apiFetcher('/api/v1/a')
    await apiFetcher('/api/v1/b')
    expect(refreshRequests().map((r) => r.body)).toEqual([
      '{"refreshToken":"old-refresh"}',
      '{"refreshToken":"new-refresh"}',
    ])
  })

  it.each<[string, Responder]>([
    ['gets no answer', () => Promise.reject(new TypeError('Load failed'))],
    ['meets a server failure', () => reply(503)],
  ])('keeps the session when the refresh %s', async (_name, refreshAnswer) => {
    const { apiFetcher, memory, onSessionExpired } = setup((request) => (request.url === REFRESH_URL ? refreshAnswer(request) : reply(401)))
    await expect(apiFetcher('/api/v1/x', { method: 'POST', body: {} })).rejects.toMatchObject({ url: REFRESH_URL })
    expect(onSessionExpired).not.toHaveBeenCalled()
    expect(memory.snapshot()).toEqual(SIGNED_IN)
  })

  it.each([
    ['no access token', { refreshToken: 'r', user: REFRESHED.user }, 'accessToken'],
    ['no user', { accessToken: 'a', refreshToken: 'r' }, 'user'],
    ['text', 'Service temporarily unavailable', 'Invalid type'],
  ])('ends the session when the refresh answer has %s', async (_name, answer, problem) => {
    const { apiFetcher, memory, onSessionExpired } = setup((request) => (request.url === REFRESH_URL ? reply(200, answer, typeof answer === 'string' ? 'text/html' : undefined) : reply(401)))
    const error = await apiFetcher('/api/v1/x').catch((e: unknown) => e)
    expect(error).toBeInstanceOf(ApiError)
    expect((error as ApiError).message).toContain(`[POST] "${REFRESH_URL}": 200 OK, unexpected answer: `)
    expect((error as ApiError).invalidAnswer).toContain(problem)
    expect(onSessionExpired).toHaveBeenCalledTimes(1)
    expect(memory.snapshot()).toEqual({ current_provider_id: 'clinic-1' })
  })
})
