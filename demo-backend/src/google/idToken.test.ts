import { describe, expect, it } from 'vitest'
import { mintDemoIdToken, verifyDemoIdToken } from './idToken.ts'

const key = 'demo-signing-key-0123456789'
const issuer = 'https://accounts.google.com'
const account = { email: 'bs.lan@clinora.vn', name: 'Bác sĩ Lan', picture: 'https://example.test/lan.png' }
const issuedAt = 1_800_000_000

function mint(overrides: Partial<Parameters<typeof mintDemoIdToken>[0]> = {}): string {
  return mintDemoIdToken({ account, audience: 'desktop-client', issuer, key, issuedAt, ...overrides })
}

function reencode(token: string, change: (payload: Record<string, unknown>) => void): string {
  const [header, payload, signature] = token.split('.') as [string, string, string]
  const claims = JSON.parse(Buffer.from(payload, 'base64url').toString('utf8')) as Record<string, unknown>
  change(claims)
  return `${header}.${Buffer.from(JSON.stringify(claims)).toString('base64url')}.${signature}`
}

const verifyOptions = { audiences: ['desktop-client', 'web-client'], issuer, key, now: issuedAt + 10 }

describe('demo ID tokens', () => {
  it('round-trips the Google-style claims for every accepted audience', () => {
    for (const audience of ['desktop-client', 'web-client']) {
      const claims = verifyDemoIdToken(mint({ audience }), verifyOptions)
      expect(claims).toMatchObject({
        iss: issuer,
        aud: audience,
        azp: audience,
        email: account.email,
        name: account.name,
        picture: account.picture,
        email_verified: true,
        iat: issuedAt,
        exp: issuedAt + 3600,
      })
      expect(claims.sub).toMatch(/^\d{21}$/)
    }
  })

  it.each([
    ['another key', () => mint({ key: 'another-signing-key-012345' }), 'signature'],
    ['an unknown audience', () => mint({ audience: 'someone-else' }), 'audience'],
    ['another issuer', () => mint({ issuer: 'https://evil.example' }), 'issuer'],
    ['an expired token', () => mint({ issuedAt: issuedAt - 7200 }), 'expired'],
    ['a token from the future', () => mint({ issuedAt: issuedAt + 600 }), 'future'],
    ['a changed payload', () => reencode(mint(), (claims) => (claims.email = 'owner@clinora.vn')), 'signature'],
    ['alg none', () => `${Buffer.from('{"alg":"none"}').toString('base64url')}.${mint().split('.')[1]}.`, 'HS256'],
    ['not a JWT', () => 'abc.def', 'compact'],
    ['a header that is not JSON', () => `bm9wZQ.${mint().split('.')[1]}.x`, 'JSON'],
  ])('refuses %s', (_name, token, reason) => {
    expect(() => verifyDemoIdToken(token(), verifyOptions)).toThrow(reason)
  })

  it('refuses a signing key that is too short', () => {
    expect(() => mint({ key: 'short' })).toThrow('at least 16')
  })
})
