import { createHash, randomBytes } from 'node:crypto'
import Fastify, { type FastifyInstance } from 'fastify'
import { afterEach, describe, expect, it } from 'vitest'
import { verifyDemoIdToken } from './idToken.ts'
import {
  AUTHORIZATION_PATH,
  TOKEN_PATH,
  googleStandIns,
  isLoopbackRedirectUri,
  type GoogleStandInConfig,
} from './standIns.ts'

const config: GoogleStandInConfig = {
  clientId: 'desktop-client.apps.googleusercontent.com',
  clientSecret: 'GOCSPX-demo-secret',
  webClientId: 'web-client.apps.googleusercontent.com',
  issuer: 'https://accounts.google.com',
  signingKey: 'demo-signing-key-0123456789',
  accounts: [
    { email: 'chu.phong.kham@clinora.vn', name: 'Nguyễn Chủ <Phòng>', picture: '' },
    { email: 'bs.lan@clinora.vn', name: 'Bác sĩ Lan', picture: 'https://example.test/lan.png' },
  ],
}

const redirectUri = 'http://127.0.0.1:49152'
let app: FastifyInstance | undefined
let clock = 1_800_000_000_000

async function start(): Promise<FastifyInstance> {
  app = Fastify()
  await app.register(googleStandIns, { config, now: () => clock, codeLifetimeSeconds: 60 })
  return app
}

afterEach(async () => {
  await app?.close()
  app = undefined
})

function pkce(): { verifier: string; challenge: string } {
  const verifier = randomBytes(64).toString('base64url')
  return { verifier, challenge: createHash('sha256').update(verifier).digest('base64url') }
}

function authorizationUrl(parameters: Record<string, string>): string {
  return `${AUTHORIZATION_PATH}?${new URLSearchParams({
    client_id: config.clientId,
    redirect_uri: redirectUri,
    response_type: 'code',
    scope: 'openid email profile',
    code_challenge_method: 'S256',
    prompt: 'select_account',
    ...parameters,
  }).toString()}`
}

/** Signs in through the login_hint shortcut and returns the redirect's parameters. */
async function authorize(server: FastifyInstance, challenge: string, state = 'st+a/te=') {
  const response = await server.inject({
    method: 'GET',
    url: authorizationUrl({ code_challenge: challenge, state, login_hint: 'bs.lan@clinora.vn' }),
  })
  expect(response.statusCode).toBe(302)
  return new URL(String(response.headers.location))
}

function exchange(server: FastifyInstance, form: Record<string, string>) {
  return server.inject({
    method: 'POST',
    url: TOKEN_PATH,
    headers: { 'content-type': 'application/x-www-form-urlencoded' },
    payload: new URLSearchParams(form).toString(),
  })
}

function validForm(code: string, verifier: string): Record<string, string> {
  return {
    client_id: config.clientId,
    client_secret: config.clientSecret,
    code,
    code_verifier: verifier,
    grant_type: 'authorization_code',
    redirect_uri: redirectUri,
  }
}

describe('authorization page', () => {
  it('lists the sample accounts as links that carry the request on, escaped', async () => {
    const server = await start()
    const { challenge } = pkce()
    const url = authorizationUrl({ code_challenge: challenge, state: 'x"<y' })
    const response = await server.inject({ method: 'GET', url })
    expect(response.statusCode).toBe(200)
    expect(response.headers['content-type']).toContain('text/html')
    expect(response.body).toContain('Nguyễn Chủ &lt;Phòng&gt;')
    expect(response.body).not.toContain('<Phòng>')
    expect(response.body).toContain('login_hint=bs.lan%40clinora.vn')
    expect(response.body).toContain('state=x%22%3Cy')
  })

  it('redirects a chosen account to the loopback URI with a code and the unchanged state', async () => {
    const server = await start()
    const location = await authorize(server, pkce().challenge)
    expect(location.origin).toBe(redirectUri)
    expect(location.searchParams.get('state')).toBe('st+a/te=')
    expect(location.searchParams.get('code')).toMatch(/^4\/0/)
  })

  it.each([
    ['an unknown account', { login_hint: 'nobody@example.test' }, 'access_denied'],
    ['a refusal', { deny: '1' }, 'access_denied'],
    ['no PKCE challenge', { code_challenge: '' }, 'invalid_request'],
    ['a plain challenge', { code_challenge_method: 'plain' }, 'invalid_request'],
    ['a scope without openid', { scope: 'email' }, 'invalid_scope'],
    ['another response type', { response_type: 'token' }, 'unsupported_response_type'],
  ])('redirects %s back with an error', async (_name, parameters, error) => {
    const server = await start()
    const response = await server.inject({
      method: 'GET',
      url: authorizationUrl({ code_challenge: pkce().challenge, state: 's', ...parameters }),
    })
    expect(response.statusCode).toBe(302)
    const location = new URL(String(response.headers.location))
    expect(location.searchParams.get('error')).toBe(error)
    expect(location.searchParams.get('state')).toBe('s')
    expect(location.searchParams.has('code')).toBe(false)
  })

  it.each([
    ['https://127.0.0.1:5000', true],
    ['http://example.com/callback', true],
    ['http://127.0.0.1@evil.example:80', true],
    ['http://user@127.0.0.1:5000', true],
    ['http://127.0.0.1:5000#frag', true],
    ['javascript:alert(1)', true],
    ['http://127.0.0.1:5000', false],
    ['http://localhost:5000/cb', false],
    ['http://[::1]:5000', false],
  ])('redirect_uri %s refused=%s', async (uri, refused) => {
    expect(isLoopbackRedirectUri(uri)).toBe(!refused)
    const server = await start()
    const response = await server.inject({
      method: 'GET',
      url: authorizationUrl({ code_challenge: pkce().challenge, redirect_uri: uri, login_hint: 'bs.lan@clinora.vn' }),
    })
    expect(response.statusCode).toBe(refused ? 400 : 302)
    if (refused) expect(response.headers.location).toBeUndefined()
  })

  it('never redirects for an unknown client', async () => {
    const server = await start()
    const response = await server.inject({
      method: 'GET',
      url: authorizationUrl({ code_challenge: pkce().challenge, client_id: 'other', login_hint: 'bs.lan@clinora.vn' }),
    })
    expect(response.statusCode).toBe(400)
    expect(response.body).toContain('invalid_client')
  })
})

describe('token endpoint', () => {
  it('answers a valid exchange with a signed ID token for the desktop client', async () => {
    const server = await start()
    const { verifier, challenge } = pkce()
    const code = (await authorize(server, challenge)).searchParams.get('code') ?? ''
    const response = await exchange(server, validForm(code, verifier))
    expect(response.statusCode).toBe(200)
    const body = response.json<Record<string, unknown>>()
    expect(body).toMatchObject({ token_type: 'Bearer', expires_in: 3599, scope: 'openid email profile' })
    expect(typeof body.access_token).toBe('string')
    const claims = verifyDemoIdToken(String(body.id_token), {
      audiences: [config.clientId],
      issuer: config.issuer,
      key: config.signingKey,
      now: Math.floor(clock / 1000),
    })
    expect(claims).toMatchObject({ email: 'bs.lan@clinora.vn', name: 'Bác sĩ Lan', aud: config.clientId })
  })

  it.each([
    ['a wrong client secret', { client_secret: 'guess' }, 401, 'invalid_client'],
    ['a missing client secret', { client_secret: undefined }, 401, 'invalid_client'],
    ['another client id', { client_id: config.webClientId }, 401, 'invalid_client'],
    ['another redirect URI', { redirect_uri: 'http://127.0.0.1:49153' }, 400, 'redirect_uri_mismatch'],
    ['a wrong verifier', { code_verifier: randomBytes(64).toString('base64url') }, 400, 'invalid_grant'],
    ['a missing verifier', { code_verifier: undefined }, 400, 'invalid_grant'],
    ['an unknown code', { code: '4/0unknown' }, 400, 'invalid_grant'],
    ['another grant type', { grant_type: 'refresh_token' }, 400, 'unsupported_grant_type'],
  ])('refuses %s', async (_name, change, status, error) => {
    const server = await start()
    const { verifier, challenge } = pkce()
    const code = (await authorize(server, challenge)).searchParams.get('code') ?? ''
    const form: Record<string, string> = {}
    for (const [name, value] of Object.entries({ ...validForm(code, verifier), ...change })) {
      if (value !== undefined) form[name] = value
    }
    const response = await exchange(server, form)
    expect(response.statusCode).toBe(status)
    expect(response.json()).toMatchObject({ error, error_description: expect.any(String) })
    expect(response.json()).not.toHaveProperty('id_token')
  })

  it('accepts a code once only, even after a failed attempt', async () => {
    const server = await start()
    const { verifier, challenge } = pkce()
    const code = (await authorize(server, challenge)).searchParams.get('code') ?? ''
    expect((await exchange(server, validForm(code, 'x'.repeat(43)))).statusCode).toBe(400)
    const retry = await exchange(server, validForm(code, verifier))
    expect(retry.statusCode).toBe(400)
    expect(retry.json()).toMatchObject({ error: 'invalid_grant' })

    const second = pkce()
    const fresh = (await authorize(server, second.challenge)).searchParams.get('code') ?? ''
    expect((await exchange(server, validForm(fresh, second.verifier))).statusCode).toBe(200)
    expect((await exchange(server, validForm(fresh, second.verifier))).json()).toMatchObject({ error: 'invalid_grant' })
  })

  it('refuses a code older than its lifetime', async () => {
    const server = await start()
    const { verifier, challenge } = pkce()
    const code = (await authorize(server, challenge)).searchParams.get('code') ?? ''
    clock += 61_000
    const response = await exchange(server, validForm(code, verifier))
    expect(response.statusCode).toBe(400)
    expect(response.json()).toMatchObject({ error: 'invalid_grant' })
  })
})
