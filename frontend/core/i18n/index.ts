import { readonly, ref, type Ref } from 'vue'
import { browserLocalStorage } from '../app/browserStorage'
import {
  FALLBACK_LOCALE,
  LOCALE_COOKIE_KEY,
  chooseLocale,
  formatLocaleCookie,
  readCookie,
  type LocaleCode,
} from './localeChoice'
import { lookupMessage, type MessageTree } from './messageTree'

export { chooseLocale, isLocaleCode, SUPPORTED_LOCALES, type LocaleCode } from './localeChoice'

declare global {
  interface Window {
    /** Set by the desktop shell before any page script runs. */
    isClinoraDesktop?: boolean
  }
}

/** Each locale's catalogue is its own module, loaded when the locale is activated. */
const catalogueLoaders: Record<LocaleCode, () => Promise<{ default: MessageTree }>> = {
  vi: () => import('./locales/vi'),
  en: () => import('./locales/en'),
}

const loaded: Partial<Record<LocaleCode, MessageTree>> = {}
const locale = ref<LocaleCode>('vi')

/** The current interface locale; chosen once at start-up. */
export const currentLocale: Readonly<Ref<LocaleCode>> = readonly(locale)

/** The text of `key` in the current locale, else in English, else the key itself. */
export function t(key: string): string {
  return lookupMessage(loaded[locale.value], key) ?? lookupMessage(loaded[FALLBACK_LOCALE], key) ?? key
}

async function loadCatalogue(code: LocaleCode): Promise<void> {
  if (loaded[code]) return
  loaded[code] = (await catalogueLoaders[code]()).default
}

/** Activates a locale, loading its catalogue and the fallback's. */
export async function activateLocale(code: LocaleCode): Promise<void> {
  await Promise.all([loadCatalogue(code), loadCatalogue(FALLBACK_LOCALE)])
  locale.value = code
}

export interface I18nEnvironment {
  document: Pick<Document, 'cookie'>
  navigator: Pick<Navigator, 'languages' | 'language'>
  localStorage?: Pick<Storage, 'getItem' | 'setItem'>
  /** True inside the desktop shell, where cookies do not persist. */
  isDesktopShell: boolean
  now: () => Date
}

function browserEnvironment(): I18nEnvironment {
  return {
    document,
    navigator,
    localStorage: browserLocalStorage(),
    isDesktopShell: window.isClinoraDesktop === true,
    now: () => new Date(),
  }
}

function readRememberedLocale(env: I18nEnvironment): string | null {
  if (env.isDesktopShell) {
    try {
      const stored = env.localStorage?.getItem(LOCALE_COOKIE_KEY)
      if (stored) return stored
    } catch {
      // fall back to the cookie
    }
  }
  return readCookie(env.document.cookie, LOCALE_COOKIE_KEY)
}

function rememberLocale(env: I18nEnvironment, code: LocaleCode): void {
  env.document.cookie = formatLocaleCookie(code, env.now())
  if (env.isDesktopShell) {
    try {
      env.localStorage?.setItem(LOCALE_COOKIE_KEY, code)
    } catch (error) {
      console.warn('Could not remember the interface language:', error)
    }
  }
}

/**
 * Chooses the interface locale (remembered choice, then the browser's
 * languages, then "vi"), loads its catalogue and remembers the choice.
 * Runs once at start-up, before the application is mounted.
 */
export async function setupI18n(env: I18nEnvironment = browserEnvironment()): Promise<LocaleCode> {
  const languages = env.navigator.languages?.length ? env.navigator.languages : [env.navigator.language].filter(Boolean)
  const chosen = chooseLocale({ cookie: readRememberedLocale(env), languages })
  await activateLocale(chosen)
  rememberLocale(env, chosen)
  return chosen
}
