import { beforeEach, describe, expect, it } from 'vitest'
import { currentLocale, setupI18n, t, type LocaleCode } from './index'

function environment(options: { cookie?: string; languages?: string[]; shell?: boolean; stored?: Record<string, string> }) {
  const written: string[] = []
  const stored = new Map(Object.entries(options.stored ?? {}))
  return {
    written,
    stored,
    env: {
      document: {
        get cookie() {
          return options.cookie ?? ''
        },
        set cookie(value: string) {
          written.push(value)
        },
      },
      navigator: { languages: options.languages ?? [], language: options.languages?.[0] ?? '' },
      localStorage: { getItem: (k: string) => stored.get(k) ?? null, setItem: (k: string, v: string) => void stored.set(k, v) },
      isDesktopShell: options.shell ?? false,
      now: () => new Date('2026-06-01T00:00:00.000Z'),
    },
  }
}

describe('setupI18n', () => {
  beforeEach(async () => {
    await setupI18n(environment({ cookie: 'i18n_redirected=vi' }).env)
  })

  it('activates the browser choice, looks texts up in it and remembers the choice', async () => {
    const { env, written } = environment({ languages: ['fr', 'en-GB'] })
    const chosen: LocaleCode = await setupI18n(env)
    expect(chosen).toBe('en')
    expect(currentLocale.value).toBe('en')
    expect(t('common.logout')).toBe('Logout')
    expect(written).toEqual(['i18n_redirected=en; path=/; expires=Tue, 01 Jun 2027 00:00:00 GMT; SameSite=Lax'])
  })

  it('gives Vietnamese texts, and the key itself for an unknown key', () => {
    expect(t('common.cancel')).toBe('Hủy')
    expect(t('nope.missing')).toBe('nope.missing')
  })

  it('inside the desktop shell reads and mirrors the choice in local storage', async () => {
    const { env, stored } = environment({ shell: true, cookie: '', languages: ['vi'], stored: { i18n_redirected: 'en' } })
    expect(await setupI18n(env)).toBe('en')
    expect(stored.get('i18n_redirected')).toBe('en')

    const fresh = environment({ shell: true, languages: ['en-US'] })
    expect(await setupI18n(fresh.env)).toBe('en')
    expect(fresh.stored.get('i18n_redirected')).toBe('en')
  })

  it('outside the shell ignores local storage', async () => {
    const { env, stored } = environment({ languages: ['vi-VN'], stored: { i18n_redirected: 'en' } })
    expect(await setupI18n(env)).toBe('vi')
    expect(stored.get('i18n_redirected')).toBe('en')
  })
})
