import { describe, expect, it } from 'vitest'
import { DEFAULT_GSI_SCRIPT_URL, createRuntimeConfigBlock, gsiScriptUrl, runtimeConfigScript, serializeForInlineScript } from './runtimeConfig'

describe('runtime configuration block', () => {
  it('takes every setting from its variable and leaves unset ones empty', () => {
    const block = createRuntimeConfigBlock(
      {
        CLINORA_API_BASE_URL: 'https://api.example.vn',
        CLINORA_GOOGLE_CLIENT_ID: 'web-client',
        CLINORA_FIREBASE_PROJECT_ID: 'push-project',
        CLINORA_GA4_MEASUREMENT_ID: '',
      },
      '00000000-0000-4000-8000-000000000000',
    )
    expect(block.public).toMatchObject({
      apiBaseUrl: 'https://api.example.vn',
      googleClientId: 'web-client',
      fcmVapidKey: '',
      ga4MeasurementId: '',
      firebase: { apiKey: '', authDomain: '', projectId: 'push-project', messagingSenderId: '', appId: '' },
      i18n: {
        defaultLocale: 'vi',
        locales: [
          { code: 'vi', language: 'vi-VN', name: 'Tiếng Việt' },
          { code: 'en', language: 'en-US', name: 'English' },
        ],
        detectBrowserLanguage: { useCookie: true, cookieKey: 'i18n_redirected' },
      },
    })
    expect(block.app).toEqual({ baseURL: '/', buildAssetsDir: '/assets/', buildId: '00000000-0000-4000-8000-000000000000' })
  })

  it('gives each build its own id', () => {
    expect(createRuntimeConfigBlock({}).app.buildId).toMatch(/^[0-9a-f-]{36}$/)
    expect(createRuntimeConfigBlock({}).app.buildId).not.toBe(createRuntimeConfigBlock({}).app.buildId)
  })

  it.each([
    [undefined, DEFAULT_GSI_SCRIPT_URL],
    ['', DEFAULT_GSI_SCRIPT_URL],
    ['http://127.0.0.1:8787/gsi/client', 'http://127.0.0.1:8787/gsi/client'],
  ])('sign-in button script for %j is %s', (value, expected) => {
    expect(gsiScriptUrl({ CLINORA_GSI_SCRIPT_URL: value })).toBe(expected)
  })
})

describe('serializeForInlineScript', () => {
  const hostile = 'x</script><script>alert(1)</script><!-- & \u2028\u2029'

  it('cannot end the script element or the statement early', () => {
    const text = runtimeConfigScript(createRuntimeConfigBlock({ CLINORA_API_BASE_URL: hostile }))
    expect(text).not.toMatch(/<\/?script|<!--|[\u2028\u2029]/i)
  })

  it('still reads back as the same value', () => {
    const value = { a: hostile, b: ['Tiếng Việt', 1, null] }
    expect(JSON.parse(serializeForInlineScript(value))).toEqual(value)
  })
})
