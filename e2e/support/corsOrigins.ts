import { DEFAULT_WEB_ORIGINS } from '../../demo-backend/src/config.ts'
import { WEB_URL } from './ports.ts'

/** The desktop shell's page origin. */
const SHELL_ORIGIN = 'clinora://localhost'

/**
 * The browser origins the demo backend started for the tests admits: the list already set in the
 * environment (else the backend's own default), plus the test web server's origin and the shell's,
 * so that tests on other ports need no setting of their own.
 */
export function demoBackendCorsOrigins(env: NodeJS.ProcessEnv = process.env): string {
  const set = env.DEMO_BACKEND_CORS_ORIGINS?.trim()
  const base = set ? set.split(',').map((origin) => origin.trim()) : DEFAULT_WEB_ORIGINS
  return [...new Set([...base, WEB_URL, SHELL_ORIGIN])].filter((origin) => origin !== '').join(',')
}
