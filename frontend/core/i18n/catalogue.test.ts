import { describe, expect, it } from 'vitest'
import en from './locales/en'
import vi from './locales/vi'
import { lookupMessage, messageKeys } from './messageTree'

describe('catalogue', () => {
  const viKeys = messageKeys(vi)
  const enKeys = messageKeys(en)

  it('has 167 keys in each locale', () => {
    expect(viKeys).toHaveLength(167)
    expect(new Set(viKeys).size).toBe(167)
  })

  it('has every Vietnamese key in English and the other way round, in the same order', () => {
    expect(viKeys.filter((k) => !enKeys.includes(k))).toEqual([])
    expect(enKeys.filter((k) => !viKeys.includes(k))).toEqual([])
    expect(enKeys).toEqual(viKeys)
  })

  it('has no empty text', () => {
    for (const key of viKeys) {
      expect(lookupMessage(vi, key), key).toBeTruthy()
      expect(lookupMessage(en, key), key).toBeTruthy()
    }
  })

  it.each([
    ['common.logout', 'Đăng xuất', 'Logout'],
    ['common.cancel', 'Hủy', 'Cancel'],
    ['common.confirm', 'Xác nhận', 'Confirm'],
    ['admin.providers.types.SPA_GROOMING', 'Spa & Làm đẹp', 'Spa & Grooming'],
  ])('%s reads %s / %s', (key, viText, enText) => {
    expect(lookupMessage(vi, key)).toBe(viText)
    expect(lookupMessage(en, key)).toBe(enText)
  })
})
