import { randomUUID } from 'node:crypto'
import { DEFAULT_I18N_CONFIG, type RuntimeConfigBlock } from '../core/config/runtimeConfigTypes.ts'

export { GSI_LOADER_ID } from '../core/config/runtimeConfigTypes.ts'

export const DEFAULT_GSI_SCRIPT_URL = 'https://accounts.google.com/gsi/client'

export type BuildEnvironment = Readonly<Record<string, string | undefined>>

/** Builds the configuration block from the `CLINORA_*` build settings; unset ones become "". */
export function createRuntimeConfigBlock(env: BuildEnvironment, buildId: string = randomUUID()): RuntimeConfigBlock {
  const read = (name: string): string => env[name] ?? ''
  return {
    public: {
      apiBaseUrl: read('CLINORA_API_BASE_URL'),
      firebase: {
        apiKey: read('CLINORA_FIREBASE_API_KEY'),
        authDomain: read('CLINORA_FIREBASE_AUTH_DOMAIN'),
        projectId: read('CLINORA_FIREBASE_PROJECT_ID'),
        messagingSenderId: read('CLINORA_FIREBASE_MESSAGING_SENDER_ID'),
        appId: read('CLINORA_FIREBASE_APP_ID'),
      },
      fcmVapidKey: read('CLINORA_FCM_VAPID_KEY'),
      googleClientId: read('CLINORA_GOOGLE_CLIENT_ID'),
      ga4MeasurementId: read('CLINORA_GA4_MEASUREMENT_ID'),
      i18n: structuredClone(DEFAULT_I18N_CONFIG),
    },
    app: { baseURL: '/', buildAssetsDir: '/assets/', buildId },
  }
}

/** The Google Identity Services script address; an unset or empty setting gives Google's own. */
export function gsiScriptUrl(env: BuildEnvironment): string {
  const configured = env.CLINORA_GSI_SCRIPT_URL
  return configured !== undefined && configured !== '' ? configured : DEFAULT_GSI_SCRIPT_URL
}

/**
 * The start document's loader of the Google Identity Services script. A browser signs in with its
 * web button, so the script is fetched at once; the desktop shell signs in natively and fetches it
 * only when a page shows the web button (the invitation page), from the address this element keeps.
 */
export const GSI_LOADER_SCRIPT =
  "(function(self){if(window.isClinoraDesktop===true)return;var s=document.createElement('script');" +
  's.src=self.dataset.src;s.async=true;s.defer=true;document.head.appendChild(s)})(document.currentScript)'

const SCRIPT_UNSAFE: Record<string, string> = {
  '<': '\\u003c',
  '>': '\\u003e',
  '&': '\\u0026',
  '\u2028': '\\u2028',
  '\u2029': '\\u2029',
}

/**
 * JSON text that can sit inside an inline <script> element: no "</script>",
 * "<!--" or line separators can end the element or the statement early.
 */
export function serializeForInlineScript(value: unknown): string {
  return JSON.stringify(value).replace(/[<>&\u2028\u2029]/g, (c) => SCRIPT_UNSAFE[c] ?? c)
}

/** The inline script that sets the block as a global before the entry module runs. */
export function runtimeConfigScript(block: RuntimeConfigBlock): string {
  return `window.__CLINORA_CONFIG__=${serializeForInlineScript(block)}`
}
