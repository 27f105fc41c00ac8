import { describe, expect, it } from 'vitest'
import { readQuantity, usedItemsFromRows } from './usedItems'

describe('used items', () => {
  it.each([
    ['2', 2],
    [' 1,5 ', 1.5],
    ['0.25', 0.25],
    ['0', undefined],
    ['-3', undefined],
    ['', undefined],
    ['abc', undefined],
    ['Infinity', undefined],
  ])('quantity %j reads %j', (typed, expected) => {
    expect(readQuantity(typed)).toBe(expected)
  })

  it('drops rows without an item or without a quantity above 0', () => {
    expect(
      usedItemsFromRows([
        { key: 1, inventoryItemId: null, quantity: '3' },
        { key: 2, inventoryItemId: 'item-1', quantity: '0' },
      ]),
    ).toEqual([])
  })

  it('keeps the complete rows in order, quantities as numbers', () => {
    expect(
      usedItemsFromRows([
        { key: 1, inventoryItemId: 'item-2', quantity: '2' },
        { key: 2, inventoryItemId: 'item-1', quantity: '' },
        { key: 3, inventoryItemId: 'item-1', quantity: '1,5' },
      ]),
    ).toEqual([
      { inventoryItemId: 'item-2', quantity: 2 },
      { inventoryItemId: 'item-1', quantity: 1.5 },
    ])
  })
})
