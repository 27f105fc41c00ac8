import { createHmac, createHash, timingSafeEqual } from 'node:crypto'

/** A Google account offered by the stand-in sign-in pages. */
export interface DemoGoogleAccount {
  email: string
  name: string
  picture: string
}

/** Claims of a demo ID token, shaped like Google's. */
export interface DemoIdTokenClaims {
  iss: string
  azp: string
  aud: string
  sub: string
  email: string
  email_verified: boolean
  name: string
  picture: string
  iat: number
  exp: number
}

export interface MintDemoIdTokenOptions {
  account: DemoGoogleAccount
  /** Client id the token is meant for: the desktop client, or the web client for the web button. */
  audience: string
  issuer: string
  /** HMAC-SHA256 secret shared with the verifier. */
  key: string
  /** Seconds since the epoch; defaults to now. */
  issuedAt?: number
  /** @default 3600 */
  lifetimeSeconds?: number
}

export interface VerifyDemoIdTokenOptions {
  /** Client ids the token may be addressed to. */
  audiences: readonly string[]
  issuer: string
  key: string
  /** Seconds since the epoch; defaults to now. */
  now?: number
  /** Tolerated clock difference in seconds. @default 60 */
  clockSkewSeconds?: number
}

/** Why a demo ID token was refused. */
export class DemoIdTokenError extends Error {
  constructor(message: string) {
    super(message)
    this.name = 'DemoIdTokenError'
  }
}

const MINIMUM_KEY_LENGTH = 16

function base64url(data: Buffer | string): string {
  return Buffer.from(data).toString('base64url')
}

function hs256(signingInput: string, key: string): Buffer {
  return createHmac('sha256', key).update(signingInput).digest()
}

function requireKey(key: string): void {
  if (key.length < MINIMUM_KEY_LENGTH) {
    throw new DemoIdTokenError(`The signing key must have at least ${MINIMUM_KEY_LENGTH} characters`)
  }
}

function nowInSeconds(): number {
  return Math.floor(Date.now() / 1000)
}

/** Google's `sub` is a stable numeric id; the demo derives one from the e-mail address. */
export function demoSubject(email: string): string {
  const digest = createHash('sha256').update(email.toLowerCase()).digest()
  return (digest.readBigUInt64BE(0) % 10n ** 21n).toString().padStart(21, '1')
}

/** Signs an HS256 JWT with Google-style claims for the given account and audience. */
export function mintDemoIdToken(options: MintDemoIdTokenOptions): string {
  requireKey(options.key)
  const issuedAt = options.issuedAt ?? nowInSeconds()
  const claims: DemoIdTokenClaims = {
    iss: options.issuer,
    azp: options.audience,
    aud: options.audience,
    sub: demoSubject(options.account.email),
    email: options.account.email,
    email_verified: true,
    name: options.account.name,
    picture: options.account.picture,
    iat: issuedAt,
    exp: issuedAt + (options.lifetimeSeconds ?? 3600),
  }
  const header = base64url(JSON.stringify({ alg: 'HS256', typ: 'JWT', kid: 'demo' }))
  const signingInput = `${header}.${base64url(JSON.stringify(claims))}`
  return `${signingInput}.${base64url(hs256(signingInput, options.key))}`
}

function decodeJsonPart(part: string, what: string): Record<string, unknown> {
  let value: unknown
  try {
    value = JSON.parse(Buffer.from(part, 'base64url').toString('utf8'))
  } catch {
    throw new DemoIdTokenError(`The token ${what} is not JSON`)
  }
  if (typeof value !== 'object' || value === null || Array.isArray(value)) {
    throw new DemoIdTokenError(`The token ${what} is not a JSON object`)
  }
  return value as Record<string, unknown>
}

function stringClaim(claims: Record<string, unknown>, name: string, fallback?: string): string {
  const value = claims[name]
  if (typeof value === 'string') return value
  if (value === undefined && fallback !== undefined) return fallback
  throw new DemoIdTokenError(`The token has no ${name}`)
}

function numberClaim(claims: Record<string, unknown>, name: string): number {
  const value = claims[name]
  if (typeof value !== 'number' || !Number.isFinite(value)) throw new DemoIdTokenError(`The token has no ${name}`)
  return value
}

/**
 * Checks a demo ID token: HS256 signature with the key, issuer, audience,
 * expiry and issue time. Returns its claims; throws DemoIdTokenError otherwise.
 */
export function verifyDemoIdToken(token: string, options: VerifyDemoIdTokenOptions): DemoIdTokenClaims {
  requireKey(options.key)
  const parts = token.split('.')
  const [encodedHeader, encodedPayload, encodedSignature] = parts
  if (parts.length !== 3 || !encodedHeader || !encodedPayload || encodedSignature === undefined) {
    throw new DemoIdTokenError('The token is not a compact JWT')
  }
  const header = decodeJsonPart(encodedHeader, 'header')
  if (header.alg !== 'HS256') throw new DemoIdTokenError('The token is not signed with HS256')

  const expected = hs256(`${encodedHeader}.${encodedPayload}`, options.key)
  const presented = Buffer.from(encodedSignature, 'base64url')
  if (presented.length !== expected.length || !timingSafeEqual(presented, expected)) {
    throw new DemoIdTokenError('The token signature is invalid')
  }

  const claims = decodeJsonPart(encodedPayload, 'payload')
  const issuer = stringClaim(claims, 'iss')
  if (issuer !== options.issuer) throw new DemoIdTokenError(`Unexpected issuer ${issuer}`)
  const audience = stringClaim(claims, 'aud')
  if (!options.audiences.includes(audience)) throw new DemoIdTokenError(`Unexpected audience ${audience}`)

  const now = options.now ?? nowInSeconds()
  const skew = options.clockSkewSeconds ?? 60
  const expiresAt = numberClaim(claims, 'exp')
  const issuedAt = numberClaim(claims, 'iat')
  if (expiresAt + skew <= now) throw new DemoIdTokenError('The token has expired')
  if (issuedAt - skew > now) throw new DemoIdTokenError('The token is issued in the future')

  return {
    iss: issuer,
    azp: stringClaim(claims, 'azp', audience),
    aud: audience,
    sub: stringClaim(claims, 'sub'),
    email: stringClaim(claims, 'email'),
    email_verified: claims.email_verified === true,
    name: stringClaim(claims, 'name', ''),
    picture: stringClaim(claims, 'picture', ''),
    iat: issuedAt,
    exp: expiresAt,
  }
}
