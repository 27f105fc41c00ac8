export const SUPPORTED_LOCALES = ['vi', 'en'] as const
export type LocaleCode = (typeof SUPPORTED_LOCALES)[number]

export const DEFAULT_LOCALE: LocaleCode = 'vi'
export const FALLBACK_LOCALE: LocaleCode = 'en'
export const LOCALE_COOKIE_KEY = 'i18n_redirected'
export const LOCALE_COOKIE_DAYS = 365

export function isLocaleCode(value: unknown): value is LocaleCode {
  return typeof value === 'string' && (SUPPORTED_LOCALES as readonly string[]).includes(value)
}

export interface LocaleChoiceInput {
  /** The remembered choice (cookie, or local storage inside the desktop shell). */
  cookie?: string | null
  /** The browser's preferred languages, most preferred first. */
  languages?: readonly string[]
}

/** The locale for one browser language tag: an exact code, else its primary subtag. */
function localeForLanguage(language: string): LocaleCode | null {
  const tag = language.trim().toLowerCase()
  if (isLocaleCode(tag)) return tag
  const primary = tag.split('-')[0]
  return isLocaleCode(primary) ? primary : null
}

/**
 * Picks the start locale: a supported remembered choice, else the first
 * browser language whose code or primary subtag is supported, else "vi".
 * Earlier languages always win; an exact match only beats a subtag match
 * of the same language entry.
 */
export function chooseLocale({ cookie, languages = [] }: LocaleChoiceInput): LocaleCode {
  if (isLocaleCode(cookie)) return cookie
  for (const language of languages) {
    const locale = localeForLanguage(language)
    if (locale) return locale
  }
  return DEFAULT_LOCALE
}

/** The value of one cookie in a `document.cookie` text. */
export function readCookie(cookieText: string, name: string): string | null {
  for (const part of cookieText.split(';')) {
    const eq = part.indexOf('=')
    if (eq < 0) continue
    if (part.slice(0, eq).trim() !== name) continue
    const raw = part.slice(eq + 1).trim()
    try {
      return decodeURIComponent(raw)
    } catch {
      return raw
    }
  }
  return null
}

/** The `document.cookie` assignment that remembers a locale for a year. */
export function formatLocaleCookie(locale: LocaleCode, now: Date): string {
  const expires = new Date(now.getTime() + LOCALE_COOKIE_DAYS * 24 * 60 * 60 * 1000)
  return `${LOCALE_COOKIE_KEY}=${encodeURIComponent(locale)}; path=/; expires=${expires.toUTCString()}; SameSite=Lax`
}
