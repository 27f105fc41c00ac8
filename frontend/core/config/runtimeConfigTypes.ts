/** Client settings of the web push project. */
export interface FirebaseClientConfig {
  apiKey: string
  authDomain: string
  projectId: string
  messagingSenderId: string
  appId: string
}

/** One interface language offered by the portal. */
export interface LocaleOption {
  code: string
  language: string
  name: string
}

export interface I18nRuntimeConfig {
  defaultLocale: string
  locales: LocaleOption[]
  detectBrowserLanguage: { useCookie: boolean; cookieKey: string }
}

/** The public part of the configuration block the start document carries. */
export interface PublicRuntimeConfig {
  apiBaseUrl: string
  firebase: FirebaseClientConfig
  fcmVapidKey: string
  googleClientId: string
  /** Empty string switches analytics off. */
  ga4MeasurementId: string
  i18n: I18nRuntimeConfig
}

export interface AppRuntimeConfig {
  baseURL: string
  buildAssetsDir: string
  buildId: string
}

/** The whole block, as set on `window.__CLINORA_CONFIG__` before the entry module runs. */
export interface RuntimeConfigBlock {
  public: PublicRuntimeConfig
  app: AppRuntimeConfig
}

export const DEFAULT_I18N_CONFIG: I18nRuntimeConfig = {
  defaultLocale: 'vi',
  locales: [
    { code: 'vi', language: 'vi-VN', name: 'Tiếng Việt' },
    { code: 'en', language: 'en-US', name: 'English' },
  ],
  detectBrowserLanguage: { useCookie: true, cookieKey: 'i18n_redirected' },
}

/**
 * Id of the start document's script element that loads Google Identity Services; its `data-src`
 * holds the script's address.
 */
export const GSI_LOADER_ID = 'gsi-script-loader'
