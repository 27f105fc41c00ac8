import { createHash, randomBytes, timingSafeEqual } from 'node:crypto'
import type { FastifyPluginAsync, FastifyReply } from 'fastify'
import { AuthorizationCodes } from './authorizationCodes.ts'
import { mintDemoIdToken, type DemoGoogleAccount } from './idToken.ts'
import { renderAccountChooser, renderErrorPage } from './pages.ts'

export interface GoogleStandInConfig {
  /** OAuth client of the desktop shell (authorization-code flow). */
  clientId: string
  clientSecret: string
  /** Client id of the web sign-in button; a valid audience of ID tokens too. */
  webClientId: string
  /** `iss` of the ID tokens. */
  issuer: string
  /** HMAC-SHA256 secret the ID tokens are signed with (a deployment setting). */
  signingKey: string
  accounts: DemoGoogleAccount[]
}

export interface GoogleStandInOptions {
  config: GoogleStandInConfig
  /** Milliseconds since the epoch; tests move it to expire codes. */
  now?: () => number
  /** @default 120 */
  codeLifetimeSeconds?: number
}

export const AUTHORIZATION_PATH = '/google/oauth2/auth'
export const TOKEN_PATH = '/google/oauth2/token'

const ACCESS_TOKEN_LIFETIME_SECONDS = 3599
const LOOPBACK_HOSTS = new Set(['127.0.0.1', 'localhost', '[::1]'])
const CODE_CHALLENGE = /^[A-Za-z0-9_-]{43}$/
const CODE_VERIFIER = /^[A-Za-z0-9._~-]{43,128}$/

type Query = Record<string, string | undefined>

/** Only the native-app redirect is accepted: plain http to the loopback interface. */
export function isLoopbackRedirectUri(value: string): boolean {
  let url: URL
  try {
    url = new URL(value)
  } catch {
    return false
  }
  return (
    url.protocol === 'http:' &&
    LOOPBACK_HOSTS.has(url.hostname) &&
    url.username === '' &&
    url.password === '' &&
    url.hash === '' &&
    !value.includes('#')
  )
}

function sameSecret(presented: string | undefined, expected: string): boolean {
  if (presented === undefined) return false
  const left = createHash('sha256').update(presented).digest()
  const right = createHash('sha256').update(expected).digest()
  return timingSafeEqual(left, right)
}

function s256(verifier: string): string {
  return createHash('sha256').update(verifier, 'ascii').digest('base64url')
}

function redirectWith(reply: FastifyReply, redirectUri: string, parameters: Record<string, string | undefined>) {
  const target = new URL(redirectUri)
  for (const [name, value] of Object.entries(parameters)) {
    if (value !== undefined) target.searchParams.set(name, value)
  }
  return reply.header('cache-control', 'no-store').redirect(target.toString(), 302)
}

function tokenError(reply: FastifyReply, status: 400 | 401, error: string, description: string) {
  return reply.code(status).header('cache-control', 'no-store').send({ error, error_description: description })
}

function singleValues(input: unknown): Query {
  const values: Query = {}
  if (typeof input !== 'object' || input === null) return values
  for (const [name, value] of Object.entries(input)) {
    if (typeof value === 'string') values[name] = value
    else if (Array.isArray(value) && typeof value.at(-1) === 'string') values[name] = value.at(-1) as string
  }
  return values
}

/**
 * Stand-ins for Google's OAuth 2.0 endpoints used by the desktop sign-in:
 * an account chooser that redirects to the loopback URI with `code` and
 * `state`, and a token endpoint that checks the client, the redirect URI and
 * the PKCE verifier before answering with a signed ID token.
 *
 * Automated tests skip the chooser with `login_hint=<email>`.
 */
export const googleStandIns: FastifyPluginAsync<GoogleStandInOptions> = async (app, options) => {
  const { config } = options
  const now = options.now ?? Date.now
  const codes = new AuthorizationCodes((options.codeLifetimeSeconds ?? 120) * 1000, now)
  if (config.signingKey.length < 16) throw new Error('googleStandIns: the signing key must have at least 16 characters')

  if (!app.hasContentTypeParser('application/x-www-form-urlencoded')) {
    app.addContentTypeParser(
      'application/x-www-form-urlencoded',
      { parseAs: 'string', bodyLimit: 64 * 1024 },
      (_request, body, done) => {
        done(null, Object.fromEntries(new URLSearchParams(typeof body === 'string' ? body : body.toString('utf8'))))
      },
    )
  }

  app.get(AUTHORIZATION_PATH, async (request, reply) => {
    const query = singleValues(request.query)
    const clientId = query.client_id ?? ''
    const redirectUri = query.redirect_uri ?? ''

    // Like Google: a wrong client or redirect URI is shown here, never redirected.
    if (clientId !== config.clientId) {
      return reply
        .code(400)
        .type('text/html; charset=utf-8')
        .send(renderErrorPage('invalid_client', 'Không tìm thấy OAuth client.'))
    }
    if (!isLoopbackRedirectUri(redirectUri)) {
      return reply
        .code(400)
        .type('text/html; charset=utf-8')
        .send(renderErrorPage('redirect_uri_mismatch', 'redirect_uri phải là địa chỉ http trên loopback (127.0.0.1).'))
    }

    const state = query.state
    const fail = (error: string, description: string) =>
      redirectWith(reply, redirectUri, { error, error_description: description, state })
    if (query.response_type !== 'code') return fail('unsupported_response_type', 'response_type must be code')
    const scope = query.scope ?? ''
    if (!scope.split(' ').includes('openid')) return fail('invalid_scope', 'scope must include openid')
    if (query.code_challenge_method !== 'S256' || !CODE_CHALLENGE.test(query.code_challenge ?? '')) {
      return fail('invalid_request', 'an S256 code_challenge is required')
    }
    if (query.deny !== undefined) return fail('access_denied', 'The user denied access')

    const hint = query.login_hint
    if (hint !== undefined) {
      const wanted = hint.toLowerCase()
      const account = config.accounts.find((candidate) => candidate.email.toLowerCase() === wanted)
      if (account === undefined) return fail('access_denied', `Unknown demo account ${hint}`)
      const code = codes.issue({ clientId, redirectUri, codeChallenge: query.code_challenge ?? '', scope, account })
      return redirectWith(reply, redirectUri, { code, state, scope })
    }

    const choose = (extra: Record<string, string>): string => {
      const parameters = new URLSearchParams()
      for (const [name, value] of Object.entries(query)) if (value !== undefined) parameters.set(name, value)
      for (const [name, value] of Object.entries(extra)) parameters.set(name, value)
      return `${AUTHORIZATION_PATH}?${parameters.toString()}`
    }
    return reply
      .type('text/html; charset=utf-8')
      .header('cache-control', 'no-store')
      .send(
        renderAccountChooser({
          accounts: config.accounts.map((account) => ({ account, href: choose({ login_hint: account.email }) })),
          denyHref: choose({ deny: '1' }),
        }),
      )
  })

  app.post(TOKEN_PATH, async (request, reply) => {
    const form = singleValues(request.body)
    if (form.grant_type !== 'authorization_code') {
      return tokenError(reply, 400, 'unsupported_grant_type', 'Invalid grant_type: ' + (form.grant_type ?? ''))
    }
    if (form.client_id !== config.clientId || !sameSecret(form.client_secret, config.clientSecret)) {
      return tokenError(reply, 401, 'invalid_client', 'Unauthorized')
    }
    if (form.code === undefined || form.code === '') {
      return tokenError(reply, 400, 'invalid_request', 'Missing required parameter: code')
    }
    const grant = codes.redeem(form.code)
    if (grant === undefined || grant.clientId !== form.client_id) {
      return tokenError(reply, 400, 'invalid_grant', 'Malformed auth code.')
    }
    if (form.redirect_uri !== grant.redirectUri) return tokenError(reply, 400, 'redirect_uri_mismatch', 'Bad Request')
    if (form.code_verifier === undefined || !CODE_VERIFIER.test(form.code_verifier)) {
      return tokenError(reply, 400, 'invalid_grant', 'Missing or malformed code verifier.')
    }
    if (s256(form.code_verifier) !== grant.codeChallenge) {
      return tokenError(reply, 400, 'invalid_grant', 'Invalid code verifier.')
    }

    const issuedAt = Math.floor(now() / 1000)
    return reply.header('cache-control', 'no-store').send({
      access_token: `ya29.demo-${randomBytes(32).toString('base64url')}`,
      id_token: mintDemoIdToken({
        account: grant.account,
        audience: config.clientId,
        issuer: config.issuer,
        key: config.signingKey,
        issuedAt,
      }),
      expires_in: ACCESS_TOKEN_LIFETIME_SECONDS,
      token_type: 'Bearer',
      scope: grant.scope,
    })
  })
}
