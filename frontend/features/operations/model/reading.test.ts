import { afterEach, describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { averageRating } from '../reviews/reviewFigures'
import { stockText } from '../inventory/model/display'
import { inventoryBatchListSchema, inventoryItemListSchema, providerServiceListSchema, reviewListSchema, supplierListSchema } from './index'

afterEach(() => {
  vi.restoreAllMocks()
})

const item = { id: 'i1', name: 'Vaccine 5 bệnh', unit: 'lọ', quantityOnHand: 4 }

describe('operations lists with one odd entry', () => {
  it.each([
    ['an item without its stock figures', { id: 'i2', name: 'Bông', unit: 'gói' }, '0 gói'],
    ['an item with null in it', { id: 'i2', name: 'Bông', unit: 'gói', quantityOnHand: null, isActive: null, sellingPrice: null }, '0 gói'],
    ['an item with a stock figure in words', { id: 'i2', name: 'Bông', unit: 'gói', quantityOnHand: 'nhiều' }, undefined],
  ])('%s: the others are read', (_case, odd, stock) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const items = v.parse(inventoryItemListSchema, [item, odd])
    expect(items.map((entry) => entry.id)).toEqual(stock ? ['i1', 'i2'] : ['i1'])
    expect(items.unreadable).toBe(stock ? 0 : 1)
    if (stock) expect(stockText(items[1]!)).toBe(stock)
  })

  it.each([
    ['a review without a rating', { authorName: 'Lan' }],
    ['a review with a null rating', { rating: null }],
    ['a rating above 5', { rating: 1e308 }],
    ['a rating below 1', { rating: 0 }],
    ['a rating that is not whole', { rating: 4.5 }],
    ['a rating in text', { rating: '5' }],
  ])('%s is left out, counted and kept out of the average', (_case, odd) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const reviews = v.parse(reviewListSchema, [{ rating: 5 }, odd, { rating: 4 }, { rating: 4 }])
    expect(reviews).toHaveLength(3)
    expect(reviews.unreadable).toBe(1)
    expect(averageRating(reviews)).toBeCloseTo(4.33, 2)
  })

  it.each([
    ['services', providerServiceListSchema, { serviceId: 's1', name: 'Khám' }, { serviceId: 's2' }, { serviceId: 's3', price: 'free' }],
    ['batches', inventoryBatchListSchema, { id: 'b1', quantityRemaining: 2 }, { id: 'b2', receivedDate: null }, { id: 'b3', costPricePerUnit: '5k' }],
    ['suppliers', supplierListSchema, { id: 's1', name: 'Minh Phát' }, { id: 's2', name: null }, { id: 's3', name: 3 }],
  ])('%s: one missing a field and one with null are read, one of the wrong type is left out', (_case, schema, whole, partial, odd) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const list = v.parse(schema, [whole, partial, odd])
    expect(list).toHaveLength(2)
    expect(list.unreadable).toBe(1)
  })
})
