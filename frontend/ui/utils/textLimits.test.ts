import { describe, expect, it } from 'vitest'
import { pasteCutMessage, pasteExceeds, shortenText } from './textLimits'

describe('shortenText', () => {
  it.each([
    ['An', 5, 'An'],
    ['12345', 5, '12345'],
    ['123456', 5, '12345…'],
    ['abcd🐶x', 5, 'abcd…'],
  ])('%j within %i reads %j', (text, limit, shown) => {
    expect(shortenText(text, limit)).toBe(shown)
  })

  it('draws a 100 000-letter name with 200 letters and an ellipsis', () => {
    expect(shortenText('a'.repeat(100_000))).toBe(`${'a'.repeat(200)}…`)
  })
})

describe('pasteExceeds', () => {
  it.each([
    ['', 0, 0, 'x'.repeat(4000), 4000, false],
    ['', 0, 0, 'x'.repeat(4001), 4000, true],
    ['abc', 3, 3, 'x'.repeat(3998), 4000, true],
    ['abc', 0, 3, 'x'.repeat(4000), 4000, false],
  ])('%j with [%i, %i] and a paste of its length: %s', (current, start, end, pasted, limit, cut) => {
    expect(pasteExceeds(current, start, end, pasted, limit)).toBe(cut)
  })

  it('says how much the field takes', () => {
    expect(pasteCutMessage(4000)).toBe('Nội dung dán vào đã bị cắt bớt: ô này nhận tối đa 4.000 ký tự')
  })
})
