import { describe, expect, it } from 'vitest'
import * as v from 'valibot'
import {
  batchCost,
  batchDates,
  batchReceiptBody,
  batchTitle,
  categorySuggestions,
  defaultThreshold,
  emptyBatchForm,
  expiryLook,
  expiryText,
  formatDong,
  inventoryItemListSchema,
  inventoryTiles,
  itemBody,
  stockLook,
  validateAdjustmentForm,
  validateBatchForm,
  validateItemForm,
  EMPTY_ITEM_FORM,
  type InventoryItem,
} from './index'

function item(fields: Partial<InventoryItem>): InventoryItem {
  return {
    id: 'item-1',
    name: 'Amoxicillin',
    unit: 'viên',
    category: null,
    reorderThreshold: 10,
    sellingPrice: null,
    quantityOnHand: 50,
    nearestExpiryDate: null,
    isLowStock: false,
    isExpiringSoon: false,
    isActive: true,
    ...fields,
  }
}

/** Local noon keeps the day the same in every time zone the tests run in. */
const localNoon = (year: number, month: number, day: number) => new Date(year, month - 1, day, 12).toISOString()

describe('warning flags', () => {
  it('counts the backend flags, not the thresholds', () => {
    const items = [
      item({ isLowStock: true, quantityOnHand: 50, reorderThreshold: 10 }),
      item({ quantityOnHand: 0, reorderThreshold: 10 }),
      item({ isExpiringSoon: true, nearestExpiryDate: localNoon(2030, 1, 1) }),
      item({ isLowStock: true, isExpiringSoon: true }),
    ]
    expect(inventoryTiles(items)).toEqual({ total: 4, lowStock: 2, expiringSoon: 2 })
  })

  it.each([
    [{ isLowStock: true }, 'danger', 'secondary'],
    [{ isExpiringSoon: true }, 'secondary', 'warning'],
    [{}, 'secondary', 'secondary'],
  ])('flags %j give the stock look %s and the expiry look %s', (flags, stock, expiry) => {
    expect(stockLook(item(flags))).toBe(stock)
    expect(expiryLook(item(flags))).toBe(expiry)
  })

  it('reads missing flags as off and a missing status as shown', () => {
    const [read] = v.parse(inventoryItemListSchema, [{ id: 'i', name: 'x', unit: 'ml', quantityOnHand: 3 }])
    expect(read).toMatchObject({ isLowStock: false, isExpiringSoon: false, isActive: true })
  })
})

describe('expiry and money display', () => {
  it.each([
    [localNoon(2025, 3, 5), '5/3/2025'],
    [localNoon(2026, 12, 31), '31/12/2026'],
    [null, '—'],
  ])('nearest expiry %j shows %j', (nearestExpiryDate, text) => {
    expect(expiryText(item({ nearestExpiryDate }))).toBe(text)
  })

  it('writes amounts in the vi-VN currency form', () => {
    expect(formatDong(150000).replace(/\s/g, ' ')).toBe('150.000 ₫')
    expect(batchCost({ costPricePerUnit: 2500 }).replace(/\s/g, ' ')).toBe('2.500 ₫/đv')
  })

  it('names a batch without code by its id and shows its dates', () => {
    expect(batchTitle({ id: 'batch-9f3a1c-xyz', batchCode: null, supplierName: 'Việt Pháp' })).toBe('Lô BATCH- · Việt Pháp')
    expect(batchTitle({ id: 'abc123def', batchCode: ' ', supplierName: null })).toBe('Lô ABC123')
    expect(batchTitle({ id: 'x', batchCode: 'AMX-1', supplierName: null })).toBe('AMX-1')
    expect(batchDates({ receivedDate: localNoon(2025, 3, 5), expiryDate: localNoon(2026, 1, 9) })).toBe('Nhập 5/3/2025 · HSD 9/1/2026')
    expect(batchDates({ receivedDate: localNoon(2025, 3, 5), expiryDate: null })).toBe('Nhập 5/3/2025')
  })
})

describe('suggestions', () => {
  it.each([
    ['ml', 50],
    ['viên', 10],
    ['gram', 200],
    ['thùng', 2],
    ['hũ', 5],
  ])('a new item in %s starts with the threshold %i', (unit, threshold) => {
    expect(defaultThreshold(unit)).toBe(threshold)
  })

  it('adds the categories found on the items after the fixed ones, each once', () => {
    const found = categorySuggestions([item({ category: ' Thực phẩm chức năng ' }), item({ category: 'Thuốc' }), item({ category: 'Thực phẩm chức năng' })])
    expect(found.slice(-2)).toEqual(['Khác', 'Thực phẩm chức năng'])
  })
})

describe('item rules', () => {
  it.each([
    [{ name: ' ', unit: 'viên' }, { name: 'Vui lòng nhập tên mặt hàng' }],
    [{ name: '\u200b\u200c\u200d', unit: 'viên' }, { name: 'Vui lòng nhập tên mặt hàng' }],
    [{ name: '\ufeff \u200b', unit: 'viên' }, { name: 'Vui lòng nhập tên mặt hàng' }],
    [{ name: 'A', unit: '' }, { unit: 'Vui lòng chọn đơn vị' }],
    [{ name: 'A', unit: 'ml', reorderThreshold: '-1' }, { reorderThreshold: 'Ngưỡng cảnh báo tồn kho phải là số không âm' }],
    [{ name: 'A', unit: 'ml', reorderThreshold: 'năm' }, { reorderThreshold: 'Ngưỡng cảnh báo tồn kho phải là số không âm' }],
    [{ name: 'A', unit: 'ml', sellingPrice: '99999999999' }, { sellingPrice: 'Giá bán không hợp lệ' }],
    [{ name: 'A', unit: 'ml', reorderThreshold: '1e309' }, { reorderThreshold: 'Ngưỡng cảnh báo tồn kho phải là số không âm' }],
    [{ name: 'A', unit: 'ml', reorderThreshold: '0.0000001' }, { reorderThreshold: 'Chỉ nhận tối đa 2 chữ số sau dấu phẩy' }],
    [{ name: 'A', unit: 'ml', sellingPrice: '-500' }, { sellingPrice: 'Giá bán không hợp lệ' }],
    [{ name: 'A', unit: 'ml', sellingPrice: '1e309' }, { sellingPrice: 'Giá bán không hợp lệ' }],
    [{ name: 'A', unit: 'ml', reorderThreshold: '0', sellingPrice: '0' }, {}],
  ])('%j gives %j', (fields, errors) => {
    expect(validateItemForm({ ...EMPTY_ITEM_FORM, ...fields })).toEqual(errors)
  })

  it('leaves out what was not entered, but clears an emptied category and price in a change', () => {
    const form = { name: ' Gạc ', unit: ' cuộn ', category: ' ', reorderThreshold: '', sellingPrice: '' }
    expect(itemBody(form)).toEqual({ name: 'Gạc', unit: 'cuộn' })
    expect(itemBody(form, true)).toEqual({ name: 'Gạc', unit: 'cuộn', category: null, sellingPrice: null })
  })
})

describe('batch and adjustment rules', () => {
  const form = { ...emptyBatchForm(new Date(2025, 2, 5, 9)), quantityReceived: '20', costPricePerUnit: '2500' }

  it.each([
    [{ quantityReceived: '' }, { quantityReceived: 'Số lượng phải lớn hơn 0' }],
    [{ quantityReceived: '0' }, { quantityReceived: 'Số lượng phải lớn hơn 0' }],
    [{ quantityReceived: '-3' }, { quantityReceived: 'Số lượng phải lớn hơn 0' }],
    [{ quantityReceived: 'mười' }, { quantityReceived: 'Số lượng phải lớn hơn 0' }],
    [{ quantityReceived: '2000000' }, { quantityReceived: 'Số lượng quá lớn (tối đa 1.000.000)' }],
    [{ quantityReceived: '0.5' }, {}],
    [{ costPricePerUnit: '' }, { costPricePerUnit: 'Giá nhập không hợp lệ' }],
    [{ costPricePerUnit: '0' }, {}],
    [{ costPricePerUnit: '-500' }, { costPricePerUnit: 'Giá nhập không hợp lệ' }],
    [{ costPricePerUnit: '1e309' }, { costPricePerUnit: 'Giá nhập không hợp lệ' }],
    [{ quantityReceived: '0.0000001' }, { quantityReceived: 'Chỉ nhận tối đa 2 chữ số sau dấu phẩy' }],
    [{ costPricePerUnit: '5000000000' }, { costPricePerUnit: 'Giá nhập không hợp lệ' }],
    [{ expiryDate: new Date(2025, 2, 4) }, { expiryDate: 'Hạn dùng không được trước ngày nhập' }],
    [{ expiryDate: new Date(2025, 2, 5) }, {}],
  ])('receipt %j gives %j', (fields, errors) => {
    expect(validateBatchForm({ ...form, ...fields })).toEqual(errors)
  })

  it('sends a known supplier by id and anything typed as a new name', () => {
    const suppliers = [{ id: 'sup-1', name: 'Việt Pháp' }]
    expect(batchReceiptBody({ ...form, supplier: 'sup-1' }, suppliers)).toMatchObject({ supplierId: 'sup-1' })
    const typed = batchReceiptBody({ ...form, supplier: 'Nhà thuốc mới' }, suppliers)
    expect(typed).toMatchObject({ newSupplierName: 'Nhà thuốc mới', quantityReceived: 20, costPricePerUnit: 2500 })
    expect(typed).not.toHaveProperty('supplierId')
    expect(batchReceiptBody(form, suppliers)).not.toHaveProperty('newSupplierName')
  })

  it.each([
    ['', 'Số lượng phải lớn hơn 0'],
    ['0', 'Số lượng phải lớn hơn 0'],
    ['-2', 'Số lượng phải lớn hơn 0'],
    ['1e9', 'Số lượng phải lớn hơn 0'],
    ['1000001', 'Số lượng quá lớn (tối đa 1.000.000)'],
    ['0.0000001', 'Chỉ nhận tối đa 2 chữ số sau dấu phẩy'],
    ['12,5', undefined],
    ['3', undefined],
  ])('adjusting by %j gives %j', (quantity, message) => {
    expect(validateAdjustmentForm({ quantity, reason: 'WASTAGE', note: '' }).quantity).toBe(message)
  })
})
