import { describe, expect, it } from 'vitest'
import { profileNameError } from './useUserSettings'

describe('the user’s own name', () => {
  it.each([
    ['', 'Vui lòng nhập họ và tên'],
    ['   ', 'Vui lòng nhập họ và tên'],
    ['\u200b\u200c\u200d', 'Vui lòng nhập họ và tên'],
    ['\ufeff \u200b', 'Vui lòng nhập họ và tên'],
    ['Trần An', ''],
  ])('%j gives %j', (name, message) => {
    expect(profileNameError(name)).toBe(message)
  })
})
