import { afterEach, describe, expect, it } from 'vitest'
import { readPublicRuntimeConfig, resetRuntimeConfigCache, runtimeConfig } from './runtimeConfig'

describe('runtimeConfig', () => {
  afterEach(() => {
    delete window.__CLINORA_CONFIG__
    resetRuntimeConfigCache()
  })

  it('reads the block the start document sets', () => {
    window.__CLINORA_CONFIG__ = { public: { apiBaseUrl: 'https://api.clinic.vn', ga4MeasurementId: 'G-1', firebase: { appId: 'app' } } }
    expect(runtimeConfig()).toMatchObject({ apiBaseUrl: 'https://api.clinic.vn', ga4MeasurementId: 'G-1', firebase: { appId: 'app', apiKey: '' } })
  })

  it.each([undefined, null, 'text', { public: { apiBaseUrl: 42, i18n: { locales: 'x' } } }])(
    'fills a missing or malformed block (%j) with empty settings and the default languages',
    (block) => {
      const config = readPublicRuntimeConfig(block)
      expect(config.apiBaseUrl).toBe('')
      expect(config.ga4MeasurementId).toBe('')
      expect(config.i18n.defaultLocale).toBe('vi')
      expect(config.i18n.locales.map((l) => l.code)).toEqual(['vi', 'en'])
    },
  )
})
