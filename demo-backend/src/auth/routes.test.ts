import { afterEach, describe, expect, it } from 'vitest'
import { loadConfig } from '../config.ts'
import { buildServer, type DemoServer } from '../server.ts'
import { fakeVerifier } from '../testing/fakeVerifier.ts'

const OWNER = 'lan.nguyen@anbinhvet.vn'
let server: DemoServer | undefined

async function start(): Promise<DemoServer> {
  server = await buildServer(loadConfig({}), { verifyIdToken: fakeVerifier })
  return server
}

afterEach(async () => {
  await server?.app.close()
  server = undefined
})

async function signIn(app: DemoServer['app'], email = OWNER) {
  const response = await app.inject({ method: 'POST', url: '/api/v1/auth/google', payload: { idToken: `fake:${email}` } })
  expect(response.statusCode).toBe(200)
  return response.json() as { accessToken: string; refreshToken: string; user: { providers: { providerId: string }[] } }
}

describe('Google sign-in', () => {
  it('answers a known account with tokens and its memberships in order', async () => {
    const { app } = await start()
    const body = await signIn(app)
    expect(body.accessToken).toMatch(/^at\./)
    expect(body.refreshToken).toMatch(/^rt\./)
    expect(body.user.providers.map((membership) => membership.providerId)).toEqual(['prov-an-binh', 'prov-mai-spa'])
  })

  it.each([
    ['an unknown account', { idToken: 'fake:stranger@gmail.com' }, 403, 'stranger@gmail.com'],
    ['a token that fails verification', { idToken: 'forged' }, 401, 'không hợp lệ'],
    ['a missing token', {}, 400, 'idToken'],
    ['a role the user does not hold', { idToken: `fake:minh.tran@anbinhvet.vn`, requiredRole: 'OWNER' }, 403, 'OWNER'],
  ])('refuses %s with a message', async (_name, payload, status, fragment) => {
    const { app } = await start()
    const response = await app.inject({ method: 'POST', url: '/api/v1/auth/google', payload })
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toContain(fragment)
  })

  it('signs in a user without any clinic', async () => {
    const { app } = await start()
    const body = await signIn(app, 'khach.moi@gmail.com')
    expect(body.user.providers).toEqual([])
  })
})

describe('tokens', () => {
  it('serves /me with a valid access token and 401 once it has expired', async () => {
    const { app } = await start()
    const { accessToken } = await signIn(app)
    const headers = { authorization: `Bearer ${accessToken}` }
    expect((await app.inject({ method: 'GET', url: '/api/v1/auth/me', headers })).json().email).toBe(OWNER)
    await app.inject({ method: 'POST', url: '/__test__/expire-access-tokens' })
    const expired = await app.inject({ method: 'GET', url: '/api/v1/auth/me', headers })
    expect(expired.statusCode).toBe(401)
    expect(expired.json().message).toBeTruthy()
  })

  it('rotates refresh tokens: a spent or revoked one fails', async () => {
    const { app } = await start()
    const first = await signIn(app)
    const refresh = (refreshToken: string) =>
      app.inject({ method: 'POST', url: '/api/v1/auth/refresh', payload: { refreshToken } })

    const rotated = await refresh(first.refreshToken)
    expect(rotated.statusCode).toBe(200)
    const second = rotated.json() as { accessToken: string; refreshToken: string }
    expect(second.refreshToken).not.toBe(first.refreshToken)
    expect((await refresh(first.refreshToken)).statusCode).toBe(401)

    await app.inject({ method: 'POST', url: '/api/v1/auth/logout', payload: { refreshToken: second.refreshToken, allDevices: false } })
    expect((await refresh(second.refreshToken)).statusCode).toBe(401)
  })
})

describe('clinic access', () => {
  it.each([
    ['a member', 'prov-an-binh', 200],
    ['no clinic header', '', 400],
    ['a clinic the user does not belong to', 'prov-other', 403],
  ])('GET /api/v1/provider with %s', async (_name, providerId, status) => {
    const { app } = await start()
    const { accessToken } = await signIn(app, 'minh.tran@anbinhvet.vn')
    const headers: Record<string, string> = { authorization: `Bearer ${accessToken}` }
    if (providerId !== '') headers['x-provider-id'] = providerId
    const response = await app.inject({ method: 'GET', url: '/api/v1/provider', headers })
    expect(response.statusCode).toBe(status)
    if (status === 200) expect(response.json().name).toBe('Phòng khám thú y An Bình')
  })
})

describe('staff invitations', () => {
  it.each([
    ['inv-open-7f3a9c2e', true],
    ['inv-expired-41b8d0aa', false],
    ['inv-revoked-9d21e6f0', false],
    ['no-such-token', false],
  ])('preview of %s is valid=%s', async (token, valid) => {
    const { app } = await start()
    const body = (await app.inject({ method: 'GET', url: `/api/v1/auth/staff-invites/${token}` })).json()
    expect(body.valid).toBe(valid)
    if (valid) expect(body).toMatchObject({ providerName: 'Phòng khám thú y An Bình', staffRole: 'VET' })
    else expect(body).toEqual({ providerName: null, email: null, staffRole: null, valid: false })
  })

  it('accepts an open invitation once, for the invited account only', async () => {
    const { app } = await start()
    const accept = (idToken: string) =>
      app.inject({ method: 'POST', url: '/api/v1/auth/staff-invites/accept', payload: { token: 'inv-open-7f3a9c2e', idToken } })

    expect((await accept('fake:someone.else@gmail.com')).statusCode).toBe(403)
    const accepted = await accept('fake:khach.moi@gmail.com')
    expect(accepted.statusCode).toBe(200)
    expect(accepted.json().user.providers).toEqual([
      { providerId: 'prov-an-binh', providerName: 'Phòng khám thú y An Bình', staffRole: 'VET' },
    ])
    expect((await accept('fake:khach.moi@gmail.com')).statusCode).toBe(409)
  })
})
