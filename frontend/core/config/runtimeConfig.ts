import { DEFAULT_I18N_CONFIG, type PublicRuntimeConfig } from './runtimeConfigTypes'

export type { FirebaseClientConfig, PublicRuntimeConfig, RuntimeConfigBlock } from './runtimeConfigTypes'

declare global {
  interface Window {
    __CLINORA_CONFIG__?: unknown
  }
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
}

function text(source: Record<string, unknown>, key: string): string {
  const value = source[key]
  return typeof value === 'string' ? value : ''
}

/**
 * Reads the public settings from a configuration block, filling anything
 * missing or mistyped with empty values so callers never see `undefined`.
 */
export function readPublicRuntimeConfig(block: unknown): PublicRuntimeConfig {
  const root = isRecord(block) ? block : {}
  const pub = isRecord(root.public) ? root.public : {}
  const firebase = isRecord(pub.firebase) ? pub.firebase : {}
  const i18n = isRecord(pub.i18n) ? pub.i18n : {}
  const locales = Array.isArray(i18n.locales)
    ? i18n.locales.filter(isRecord).map((l) => ({ code: text(l, 'code'), language: text(l, 'language'), name: text(l, 'name') }))
    : DEFAULT_I18N_CONFIG.locales
  const detect = isRecord(i18n.detectBrowserLanguage) ? i18n.detectBrowserLanguage : {}
  return {
    apiBaseUrl: text(pub, 'apiBaseUrl'),
    firebase: {
      apiKey: text(firebase, 'apiKey'),
      authDomain: text(firebase, 'authDomain'),
      projectId: text(firebase, 'projectId'),
      messagingSenderId: text(firebase, 'messagingSenderId'),
      appId: text(firebase, 'appId'),
    },
    fcmVapidKey: text(pub, 'fcmVapidKey'),
    googleClientId: text(pub, 'googleClientId'),
    ga4MeasurementId: text(pub, 'ga4MeasurementId'),
    i18n: {
      defaultLocale: text(i18n, 'defaultLocale') || DEFAULT_I18N_CONFIG.defaultLocale,
      locales: locales.length > 0 ? locales : DEFAULT_I18N_CONFIG.locales,
      detectBrowserLanguage: {
        useCookie: typeof detect.useCookie === 'boolean' ? detect.useCookie : true,
        cookieKey: text(detect, 'cookieKey') || DEFAULT_I18N_CONFIG.detectBrowserLanguage.cookieKey,
      },
    },
  }
}

let cached: PublicRuntimeConfig | null = null

/** The deployment's public settings, read once from the start document's block. */
export function runtimeConfig(): PublicRuntimeConfig {
  if (cached === null) {
    cached = readPublicRuntimeConfig(typeof window === 'undefined' ? undefined : window.__CLINORA_CONFIG__)
  }
  return cached
}

/** Forgets the cached settings; tests use it after changing the global block. */
export function resetRuntimeConfigCache(): void {
  cached = null
}
