import { describe, expect, it } from 'vitest'
import { NUMBER_MESSAGES, readAmountInput, readNumberInput, type NumberReading } from './numberInput'

const WEIGHT = { min: 0.01, max: 200, decimals: 2 }
const DAYS = { min: 1, max: 365 }

describe('readNumberInput', () => {
  it.each<[string, { min?: number; max: number; decimals?: number }, NumberReading]>([
    ['', DAYS, { value: null }],
    ['   ', DAYS, { value: null }],
    [' 5 ', DAYS, { value: 5 }],
    ['4.5', WEIGHT, { value: 4.5 }],
    ['12,5', WEIGHT, { value: 12.5 }],
    ['3.50', WEIGHT, { value: 3.5 }],
    ['-0', { max: 10 }, { value: 0 }],
    ['1e309', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['1e3', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['NaN', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['Infinity', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['1 000', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['5 ngày', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['0x10', DAYS, { error: NUMBER_MESSAGES.notNumber }],
    ['-3', DAYS, { error: NUMBER_MESSAGES.range(1, 365) }],
    ['-500', { max: 1000 }, { error: NUMBER_MESSAGES.range(0, 1000) }],
    ['0', DAYS, { error: NUMBER_MESSAGES.range(1, 365) }],
    ['366', DAYS, { error: NUMBER_MESSAGES.range(1, 365) }],
    ['99999999999999999999999', DAYS, { error: NUMBER_MESSAGES.range(1, 365) }],
    ['2.5', DAYS, { error: NUMBER_MESSAGES.whole }],
    ['0.0000001', WEIGHT, { error: NUMBER_MESSAGES.decimals(2) }],
    ['0', WEIGHT, { error: NUMBER_MESSAGES.range(0.01, 200) }],
    ['1000000000000000000000', WEIGHT, { error: NUMBER_MESSAGES.range(0.01, 200) }],
  ])('reads %j', (typed, rule, reading) => {
    expect(readNumberInput(typed, rule)).toEqual(reading)
  })

  it('names the range in Vietnamese', () => {
    expect(NUMBER_MESSAGES.range(0.01, 1_000_000)).toBe('Vui lòng nhập số từ 0,01 đến 1.000.000')
  })
})

describe('readAmountInput', () => {
  const PRICE = { max: 1_000_000_000 }
  it.each<[string, NumberReading]>([
    ['', { value: null }],
    ['0', { value: 0 }],
    ['150000', { value: 150000 }],
    ['1.500.000', { value: 1500000 }],
    [' 1 500 000 ', { value: 1500000 }],
    ['-0', { error: NUMBER_MESSAGES.negativeAmount }],
    ['-500', { error: NUMBER_MESSAGES.negativeAmount }],
    ['1e309', { error: NUMBER_MESSAGES.notAmount }],
    ['NaN', { error: NUMBER_MESSAGES.notAmount }],
    ['500đ', { error: NUMBER_MESSAGES.notAmount }],
    ['12,5', { error: NUMBER_MESSAGES.fractionalAmount }],
    ['0.0000001', { error: NUMBER_MESSAGES.fractionalAmount }],
    ['1.50.000', { error: NUMBER_MESSAGES.notAmount }],
    ['1000000001', { error: NUMBER_MESSAGES.amountRange(0, 1_000_000_000) }],
    ['99999999999999999999', { error: NUMBER_MESSAGES.amountRange(0, 1_000_000_000) }],
  ])('reads %j', (typed, reading) => {
    expect(readAmountInput(typed, PRICE)).toEqual(reading)
  })
})
