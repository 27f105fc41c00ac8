import { describe, expect, it } from 'vitest'
import { isBlankText } from './blankText'

describe('isBlankText', () => {
  it.each([
    ['', true],
    ['   ', true],
    ['\t\n\u00a0', true],
    ['\u200b', true],
    ['\u200c\u200d', true],
    ['\ufeff', true],
    [' \u200b \u200d\ufeff ', true],
    [null, true],
    [undefined, true],
    ['An', false],
    ['\u200bAn\u200b', false],
    ['0', false],
  ])('%j is blank: %s', (text, blank) => {
    expect(isBlankText(text)).toBe(blank)
  })
})
