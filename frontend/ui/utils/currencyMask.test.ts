import { describe, expect, it } from 'vitest'
import { applyCurrencyEdit, formatCurrencyDisplay, parseCurrencyInput } from './currencyMask'

describe('currency display', () => {
  it.each([
    ['1500000', '1.500.000'],
    ['', ''],
    ['abc', 'abc'],
    ['-500', '-500'],
    ['0', '0'],
    ['999', '999'],
    ['12345678901234567890', '12.345.678.901.234.567.890'],
  ])('shows %j as %j', (value, shown) => {
    expect(formatCurrencyDisplay(value)).toBe(shown)
  })
})

describe('currency parse', () => {
  it.each([
    ['1.500.000', '1500000'],
    ['0050', '50'],
    ['', ''],
    ['1 500 000', '1500000'],
    ['1.500.000a', '1.500.000a'],
    ['đ 12', 'đ 12'],
    ['-500', '-500'],
    ['1e309', '1e309'],
    ['12,5', '12,5'],
  ])('turns typed %j into %j', (typed, value) => {
    expect(parseCurrencyInput(typed)).toBe(value)
  })
})

describe('currency edit keeps the caret after the digit typed', () => {
  it.each([
    // typed text, caret after the keystroke, expected display, expected caret
    { typed: '1.5900.000', caret: 4, display: '15.900.000', caretAfter: 4 },
    { typed: '1234', caret: 4, display: '1.234', caretAfter: 5 },
    { typed: '.500.000', caret: 0, display: '500.000', caretAfter: 0 },
    { typed: '', caret: 0, display: '', caretAfter: 0 },
    { typed: '9.999', caret: 1, display: '9.999', caretAfter: 1 },
    { typed: '19.999', caret: 2, display: '19.999', caretAfter: 2 },
    { typed: '199.999', caret: 3, display: '199.999', caretAfter: 3 },
    { typed: '1199.999', caret: 2, display: '1.199.999', caretAfter: 3 },
  ])('$typed (caret $caret) → $display (caret $caretAfter)', ({ typed, caret, display, caretAfter }) => {
    const edit = applyCurrencyEdit(typed, caret)
    expect(edit.display).toBe(display)
    expect(edit.caret).toBe(caretAfter)
    expect(edit.value).toBe(display.replace(/\./g, ''))
  })

  it.each(['1.500.000a', '-500', '1e309', '-'])('keeps %j as typed, caret included, for the screen to refuse', (typed) => {
    expect(applyCurrencyEdit(typed, 2)).toEqual({ value: typed, display: typed, caret: 2 })
  })
})
