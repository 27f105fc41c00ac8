/** Settings of the demo backend, read once from the environment at start. */
export interface DemoConfig {
  host: string
  port: number
  /** Origin under which browsers reach this backend; files it serves are linked with it. */
  publicBaseUrl: string
  /** Origins allowed to call the API from a browser: the desktop shell and the web front ends. */
  corsOrigins: string[]
  /** Lifetime of access tokens; tests shorten it to a few seconds to exercise the refresh. */
  accessTokenTtlSeconds: number
  refreshTokenTtlSeconds: number
  /** Test-only routes (reset, clock control) are mounted only when this is on. */
  enableTestRoutes: boolean
  /** Stand-ins for Google's sign-in endpoints; absent when no signing key is configured. */
  google?: GoogleSettings
}

export interface GoogleSettings {
  /** Desktop OAuth client of the shell's native sign-in. */
  desktopClientId: string
  desktopClientSecret: string
  /** Client id of the web sign-in button. */
  webClientId: string
  issuer: string
  /** Key the stand-ins sign ID tokens with (a setting of the demo profile). */
  signingKey: string
}

function readGoogleSettings(env: NodeJS.ProcessEnv): GoogleSettings | undefined {
  const signingKey = env.DEMO_GOOGLE_SIGNING_KEY ?? ''
  if (signingKey === '') return undefined
  return {
    desktopClientId: env.CLINORA_OAUTH_CLIENT_ID ?? '',
    desktopClientSecret: env.CLINORA_OAUTH_CLIENT_SECRET ?? '',
    webClientId: env.CLINORA_GOOGLE_CLIENT_ID ?? '',
    issuer: env.DEMO_GOOGLE_ISSUER ?? 'http://127.0.0.1:8787/google',
    signingKey,
  }
}

function readNumber(value: string | undefined, fallback: number): number {
  if (value === undefined || value.trim() === '') return fallback
  const parsed = Number(value)
  if (!Number.isFinite(parsed) || parsed <= 0) {
    throw new Error(`Expected a positive number, got "${value}"`)
  }
  return parsed
}

function readList(value: string | undefined, fallback: string[]): string[] {
  if (value === undefined || value.trim() === '') return fallback
  return value
    .split(',')
    .map((item) => item.trim())
    .filter((item) => item !== '')
}

export const DEFAULT_WEB_ORIGINS = [
  'clinora://localhost',
  'http://127.0.0.1:4173',
  'http://localhost:4173',
  'http://127.0.0.1:3002',
  'http://localhost:3002',
]

export function loadConfig(env: NodeJS.ProcessEnv = process.env): DemoConfig {
  const host = env.DEMO_BACKEND_HOST ?? '127.0.0.1'
  const port = readNumber(env.DEMO_BACKEND_PORT, 8787)
  return {
    host,
    port,
    publicBaseUrl: (env.DEMO_BACKEND_PUBLIC_URL ?? `http://${host}:${port}`).replace(/\/+$/, ''),
    corsOrigins: readList(env.DEMO_BACKEND_CORS_ORIGINS, DEFAULT_WEB_ORIGINS),
    accessTokenTtlSeconds: readNumber(env.DEMO_ACCESS_TOKEN_TTL_SECONDS, 900),
    refreshTokenTtlSeconds: readNumber(env.DEMO_REFRESH_TOKEN_TTL_SECONDS, 30 * 24 * 3600),
    enableTestRoutes: (env.DEMO_BACKEND_TEST_ROUTES ?? '1') !== '0',
    google: readGoogleSettings(env),
  }
}
