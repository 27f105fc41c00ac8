import { afterEach, describe, expect, it } from 'vitest'
import { loadConfig } from './config.ts'
import { buildServer, type DemoServer } from './server.ts'
import { fakeVerifier } from './testing/fakeVerifier.ts'

let server: DemoServer | undefined

async function start(env: NodeJS.ProcessEnv = {}): Promise<DemoServer> {
  server = await buildServer(loadConfig(env), { verifyIdToken: fakeVerifier })
  return server
}

afterEach(async () => {
  await server?.app.close()
  server = undefined
})

describe('demo backend skeleton', () => {
  it('answers the health check', async () => {
    const { app } = await start()
    const response = await app.inject({ method: 'GET', url: '/health' })
    expect(response.statusCode).toBe(200)
    expect(response.json()).toEqual({ status: 'ok' })
  })

  it.each([
    ['clinora://localhost', true],
    ['http://127.0.0.1:4173', true],
    ['https://evil.example', false],
  ])('CORS for origin %s allowed=%s', async (origin, allowed) => {
    const { app } = await start()
    const response = await app.inject({
      method: 'OPTIONS',
      url: '/health',
      headers: { origin, 'access-control-request-method': 'GET' },
    })
    expect(response.headers['access-control-allow-origin'] === origin).toBe(allowed)
  })

  it('holds back the answers of a path while a test asks it to', async () => {
    const { app, tokens } = await start()
    const { accessToken } = tokens.issue('user-lan')
    const meAfter = async () => {
      const started = Date.now()
      await app.inject({ method: 'GET', url: '/api/v1/auth/me', headers: { authorization: `Bearer ${accessToken}` } })
      return Date.now() - started
    }
    expect((await app.inject({ method: 'POST', url: '/__test__/delay', payload: { path: '/api/v1/auth/me', ms: 300 } })).statusCode).toBe(200)
    expect(await meAfter()).toBeGreaterThanOrEqual(290)
    await app.inject({ method: 'POST', url: '/__test__/reset' })
    expect(await meAfter()).toBeLessThan(290)
    expect((await app.inject({ method: 'POST', url: '/__test__/delay', payload: { path: '/health', ms: 300 } })).statusCode).toBe(400)
  })

  it('answers unknown routes with a JSON message', async () => {
    const { app } = await start()
    const response = await app.inject({ method: 'GET', url: '/api/v1/nothing' })
    expect(response.statusCode).toBe(404)
    expect(response.json().message).toContain('/api/v1/nothing')
  })

  it('restores the seed on reset and hides the reset route when test routes are off', async () => {
    const { app, store } = await start()
    store.data.providers.pop()
    expect((await app.inject({ method: 'POST', url: '/__test__/reset' })).statusCode).toBe(200)
    expect(store.data.providers).toHaveLength(2)
    await app.close()

    const production = await start({ DEMO_BACKEND_TEST_ROUTES: '0' })
    expect((await production.app.inject({ method: 'POST', url: '/__test__/reset' })).statusCode).toBe(404)
  })

  it('rejects a malformed numeric setting with a clear message', () => {
    expect(() => loadConfig({ DEMO_BACKEND_PORT: 'abc' })).toThrow('Expected a positive number, got "abc"')
  })
})

describe('Google sign-in through the stand-ins', () => {
  const env = {
    DEMO_GOOGLE_SIGNING_KEY: 'a-test-signing-key-of-enough-length',
    CLINORA_GOOGLE_CLIENT_ID: 'web-client',
    CLINORA_OAUTH_CLIENT_ID: 'desktop-client',
    CLINORA_OAUTH_CLIENT_SECRET: 'desktop-secret',
  }

  it('signs in with a credential from the web button stand-in', async () => {
    server = await buildServer(loadConfig(env))
    const { app } = server
    const script = await app.inject({ method: 'GET', url: '/google/gsi/client' })
    expect(script.headers['content-type']).toContain('javascript')
    const minted = await app.inject({
      method: 'POST',
      url: '/google/gsi/credential',
      payload: { email: 'hoa.le@anbinhvet.vn', clientId: 'web-client' },
    })
    const signIn = await app.inject({
      method: 'POST',
      url: '/api/v1/auth/google',
      payload: { idToken: minted.json().credential },
    })
    expect(signIn.statusCode).toBe(200)
    expect(signIn.json().user.email).toBe('hoa.le@anbinhvet.vn')
  })

  it.each([
    ['an unknown web client id', { email: 'hoa.le@anbinhvet.vn', clientId: 'other-client' }, 400],
    ['an account the stand-in does not offer', { email: 'who@example.com', clientId: 'web-client' }, 400],
  ])('refuses a credential for %s', async (_name, payload, status) => {
    server = await buildServer(loadConfig(env))
    const response = await server.app.inject({ method: 'POST', url: '/google/gsi/credential', payload })
    expect(response.statusCode).toBe(status)
  })

  it('refuses the unknown Google account at sign-in with a message', async () => {
    server = await buildServer(loadConfig(env))
    const { app } = server
    const minted = await app.inject({
      method: 'POST',
      url: '/google/gsi/credential',
      payload: { email: 'nguoi.la@gmail.com', clientId: 'web-client' },
    })
    const signIn = await app.inject({ method: 'POST', url: '/api/v1/auth/google', payload: { idToken: minted.json().credential } })
    expect(signIn.statusCode).toBe(403)
    expect(signIn.json().message).toContain('nguoi.la@gmail.com')
  })
})
