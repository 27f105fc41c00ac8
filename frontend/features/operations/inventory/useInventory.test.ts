import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiError } from '@core'
import { SnackbarQueue } from '@ui'
import type { InventoryRepository } from '../api/inventoryRepository'
import type { InventoryItem } from './model'
import { useInventory } from './useInventory'

const vaccine: InventoryItem = {
  id: 'item-vac',
  name: 'Vaccine 5 bệnh',
  unit: 'lọ',
  category: 'Vaccine',
  reorderThreshold: 5,
  sellingPrice: 350000,
  quantityOnHand: 2,
  nearestExpiryDate: null,
  isLowStock: true,
  isExpiringSoon: false,
  isActive: true,
}

function refusal(status: number, message: string): ApiError {
  return new ApiError({ method: 'POST', url: 'http://backend/api/v1/x', status, statusText: 'Conflict', data: { message } })
}

function fakeRepository(items: InventoryItem[][], overrides: Partial<InventoryRepository> = {}): InventoryRepository {
  const answers = [...items]
  return {
    getItems: vi.fn(async () => answers.shift() ?? []),
    getSuppliers: vi.fn(async () => []),
    adjustStock: vi.fn(async () => ({})),
    ...overrides,
  } as unknown as InventoryRepository
}

const messages = () => SnackbarQueue.messages.value.map((entry) => entry.message)

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

afterEach(() => {
  vi.restoreAllMocks()
  SnackbarQueue.messages.value = []
})

describe('inventory screen state', () => {
  it('shows why an adjustment below zero was refused, keeps the popup and refreshes the stock', async () => {
    const after = { ...vaccine, quantityOnHand: 1 }
    const repository = fakeRepository([[vaccine], [after]], {
      adjustStock: vi.fn(async () => Promise.reject(refusal(409, 'Không thể trừ 5 lọ: tồn kho chỉ còn 1 lọ.'))),
    })
    const inventory = useInventory({ repository })
    await inventory.load()
    const outcome = await inventory.adjustStock(vaccine.id, { quantity: '5', reason: 'WASTAGE', note: '' })
    expect(outcome).toBe('failed')
    expect(messages()).toEqual(['Không thể trừ 5 lọ: tồn kho chỉ còn 1 lọ. — [POST] "http://backend/api/v1/x": 409 Conflict'])
    expect(inventory.itemById(vaccine.id)?.quantityOnHand).toBe(1)
  })

  it('closes the popup of an item removed elsewhere, with the reason and a fresh list', async () => {
    const repository = fakeRepository([[vaccine], []], {
      adjustStock: vi.fn(async () => Promise.reject(refusal(404, 'Không tìm thấy mặt hàng trong kho.'))),
    })
    const inventory = useInventory({ repository })
    await inventory.load()
    expect(await inventory.adjustStock(vaccine.id, { quantity: '1', reason: 'WASTAGE', note: '' })).toBe('gone')
    expect(inventory.items.value).toEqual([])
    expect(messages()).toEqual(['Không tìm thấy mặt hàng trong kho. — [POST] "http://backend/api/v1/x": 404 Conflict'])
  })

  it('keeps hidden items out of the list and the tiles', async () => {
    const inventory = useInventory({ repository: fakeRepository([[vaccine, { ...vaccine, id: 'old', isActive: false }]]) })
    await inventory.load()
    expect(inventory.items.value.map((item) => item.id)).toEqual(['item-vac'])
    expect(inventory.tiles.value).toEqual({ total: 1, lowStock: 1, expiringSoon: 0 })
  })

  it('shows the failure message when the list cannot be loaded', async () => {
    const inventory = useInventory({ repository: fakeRepository([], { getItems: vi.fn(async () => Promise.reject(refusal(500, 'x'))) }) })
    await inventory.load()
    expect(messages()).toEqual(['x — [POST] "http://backend/api/v1/x": 500 Conflict'])
  })
})
