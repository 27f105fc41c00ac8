import { describe, expect, it } from 'vitest'
import { chooseLocale, formatLocaleCookie, readCookie } from './localeChoice'

describe('chooseLocale', () => {
  it.each<[string, string | null, string[], string]>([
    ['French, British English, Vietnamese starts in English', null, ['fr', 'en-GB', 'vi'], 'en'],
    ['only French starts in Vietnamese', null, ['fr'], 'vi'],
    ['no preferences starts in Vietnamese', null, [], 'vi'],
    ['a remembered "vi" beats an English browser', 'vi', ['en-US', 'en'], 'vi'],
    ['a remembered "en" beats a Vietnamese browser', 'en', ['vi-VN'], 'en'],
    ['an unsupported remembered value is ignored', 'fr', ['en-US'], 'en'],
    ['an empty remembered value is ignored', '', ['fr', 'vi-VN'], 'vi'],
    ['a subtag match earlier in the list beats a later exact match', null, ['vi-VN', 'en'], 'vi'],
    ['an exact match earlier in the list beats a later subtag match', null, ['en', 'vi-VN'], 'en'],
    ['subtags compare without regard to case', null, ['de', 'EN-au'], 'en'],
    ['a tag that only starts like a code does not match', null, ['ven', 'vi'], 'vi'],
  ])('%s', (_name, cookie, languages, expected) => {
    expect(chooseLocale({ cookie, languages })).toBe(expected)
  })
})

describe('locale cookie', () => {
  it('is written for the whole site for 365 days, lax, without secure or domain', () => {
    const text = formatLocaleCookie('en', new Date('2026-01-01T00:00:00.000Z'))
    expect(text).toBe('i18n_redirected=en; path=/; expires=Fri, 01 Jan 2027 00:00:00 GMT; SameSite=Lax')
    expect(text.toLowerCase()).not.toContain('secure')
    expect(text.toLowerCase()).not.toContain('domain')
  })

  it.each([
    ['i18n_redirected=vi', 'vi'],
    ['a=1; i18n_redirected=en; b=2', 'en'],
    ['xi18n_redirected=en', null],
    ['', null],
  ])('reads %j', (cookieText, expected) => {
    expect(readCookie(cookieText, 'i18n_redirected')).toBe(expected)
  })
})
