import { describe, expect, it } from 'vitest'
import { amountDue, formatAmount, formatReceiptMoney, serviceTotal, toAmount } from './money'
import type { ServiceLine } from './schema'

const line = (price: ServiceLine['price'], name = 'Khám'): ServiceLine => ({ id: name, name, price })

describe('toAmount', () => {
  it.each([
    [150000, 150000],
    ['150000', 150000],
    [' 85000 ', 85000],
    ['150000.50', 150000.5],
    [null, 0],
    [undefined, 0],
    ['', 0],
    ['không rõ', 0],
    ['150.000đ', 0],
    [Number.NaN, 0],
  ])('%j → %d', (value, amount) => {
    expect(toAmount(value)).toBe(amount)
  })
})

describe('service total and amount due', () => {
  it.each<[string, { services?: ServiceLine[] | null; service?: ServiceLine | null; priceAdjustmentAmount?: number | string | null }, number, number]>([
    ['prices as numbers', { services: [line(150000), line(85000)] }, 235000, 235000],
    ['prices as numeric texts', { services: [line('150000'), line('85000')] }, 235000, 235000],
    ['mixed, with a missing price', { services: [line('150000'), line(null), line(50000)] }, 200000, 200000],
    ['a surcharge', { services: [line('150000')], priceAdjustmentAmount: 50000 }, 150000, 200000],
    ['a discount', { services: [line(150000)], priceAdjustmentAmount: -20000 }, 150000, 130000],
    ['an adjustment sent as text', { services: [line(150000)], priceAdjustmentAmount: '-20000' }, 150000, 130000],
    ['an adjustment of null', { services: [line(150000)], priceAdjustmentAmount: null }, 150000, 150000],
    ['the older single service', { services: [], service: line('90000') }, 90000, 90000],
    ['services win over the single service', { services: [line(1000)], service: line(90000) }, 1000, 1000],
    ['no services at all', {}, 0, 0],
    ['only an adjustment', { priceAdjustmentAmount: 30000 }, 0, 30000],
    ['a discount larger than the price', { services: [line(350000)], priceAdjustmentAmount: -5000000 }, 350000, 0],
    ['a discount without services', { priceAdjustmentAmount: -20000 }, 0, 0],
    ['an unreadable price does not poison the total', { services: [line('abc'), line(100000)] }, 100000, 100000],
  ])('%s', (_, appointment, total, due) => {
    expect(serviceTotal(appointment)).toBe(total)
    expect(amountDue(appointment)).toBe(due)
  })
})

describe('amount forms', () => {
  it.each([
    [150000, '150.000đ'],
    [0, '0đ'],
    [1234567, '1.234.567đ'],
    [-20000, '-20.000đ'],
  ])('screens write %d as %s', (amount, text) => {
    expect(formatAmount(amount)).toBe(text)
  })

  it.each([
    [150000, '150.000\u00a0₫'],
    [0, '0\u00a0₫'],
  ])('the receipt writes %d as %j', (amount, text) => {
    expect(formatReceiptMoney(amount)).toBe(text)
  })
})
