import { describe, expect, it } from 'vitest'
import type { Appointment } from '../model'
import {
  actionBar,
  attachmentTiles,
  newRecordQuery,
  noShowWarning,
  petFacts,
  priceSummary,
  recordRows,
  riskBanner,
  staffAssignmentChange,
  UNASSIGNED,
} from './detailPresentation'

const base: Appointment = { id: 'a1b2c3d4-e5f6', status: 'CONFIRMED', requestedAt: '2025-01-08T09:00:00' }
const line = (price: number | string) => ({ id: 'ps-1', name: 'Khám', price, category: 'CHECKUP' })

describe('bottom bar', () => {
  it.each([
    ['PENDING', ['Sửa lịch hẹn', 'Xác nhận lịch', 'Từ chối'], ['Gửi tin nhắn']],
    ['CONFIRMED', ['Sửa lịch hẹn', 'Hoàn thành khám', 'Hoàn thành và thêm bệnh án', 'Khách không đến', 'Hủy lịch'], ['Gửi tin nhắn']],
    ['COMPLETED', ['Sửa lịch hẹn'], ['Xuất biên nhận', 'Gửi tin nhắn']],
    ['DECLINED', ['Sửa lịch hẹn'], ['Gửi tin nhắn']],
    ['NO_SHOW', ['Sửa lịch hẹn'], ['Gửi tin nhắn']],
    ['CANCELLED', [], ['Gửi tin nhắn']],
    ['ARCHIVED', ['Sửa lịch hẹn'], ['Gửi tin nhắn']],
  ])('%s offers %j on the left and %j on the right', (status, left, right) => {
    const bar = actionBar({ status, medicalRecordId: null })
    expect(bar.left.map((button) => button.label)).toEqual(left)
    expect(bar.right.map((button) => button.label)).toEqual(right)
  })
})

describe('price summary', () => {
  it.each([
    ['no services', {}, { price: 'N/A' }],
    ['a zero total', { services: [line(0)] }, { price: 'N/A' }],
    ['a price sent as text', { services: [line('150000')] }, { price: '150.000đ' }],
  ])('%s', (_name, changes, expected) => {
    expect(priceSummary({ ...base, ...changes })).toEqual(expected)
  })

  it('a discount shows its absolute amount and the amount due', () => {
    const summary = priceSummary({ ...base, services: [line(150000)], priceAdjustmentAmount: -20000, priceAdjustmentReason: 'Khách quen' })
    expect(summary).toEqual({
      price: '150.000đ',
      adjustment: { kind: 'discount', label: 'Giảm giá', amount: '20.000đ', reason: 'Khách quen' },
      total: '130.000đ',
    })
  })

  it('a surcharge without a reason', () => {
    const summary = priceSummary({ ...base, services: [line(100000)], priceAdjustmentAmount: 50000 })
    expect(summary.adjustment).toEqual({ kind: 'surcharge', label: 'Phụ thu', amount: '50.000đ', reason: undefined })
    expect(summary.total).toBe('150.000đ')
  })
})

describe('staff assignment', () => {
  it.each([
    ['the member already assigned', 'user-vet', 'user-vet', undefined],
    ['"Chưa phân công" while unassigned', null, UNASSIGNED, undefined],
    ['"Chưa phân công" while absent', undefined, UNASSIGNED, undefined],
    ['another member', 'user-vet', 'user-owner', { staffUserId: 'user-owner' }],
    ['a member while unassigned', null, 'user-vet', { staffUserId: 'user-vet' }],
    ['"Chưa phân công" while assigned', 'user-vet', UNASSIGNED, { staffUserId: null }],
  ])('choosing %s', (_name, current, chosen, expected) => {
    expect(staffAssignmentChange(current, chosen)).toEqual(expected)
  })
})

describe('attachments', () => {
  it('numbers pictures among pictures only, whatever documents precede them', () => {
    const tiles = attachmentTiles({
      attachments: [
        { id: 'd1', fileUrl: 'https://files.example/a.pdf', fileType: 'pdf' },
        { id: 'i1', fileUrl: 'https://files.example/1.jpg', fileType: 'image' },
        { id: 'd2', fileUrl: 'https://files.example/b.pdf', fileType: null },
        { id: 'i2', fileUrl: 'https://files.example/2.jpg', fileType: 'image' },
      ],
    })
    expect(tiles.map((tile) => [tile.key, tile.imageIndex])).toEqual([
      ['d1', -1],
      ['i1', 0],
      ['d2', -1],
      ['i2', 1],
    ])
  })

  it.each(['javascript:alert(1)', 'data:text/html,<b>x</b>', 'not a url', ''])('leaves out the address %j', (fileUrl) => {
    expect(attachmentTiles({ attachments: [{ id: 'x', fileUrl, fileType: 'pdf' }] })).toEqual([])
  })
})

describe('owner and pet', () => {
  it.each([
    [undefined, undefined],
    [0, undefined],
    [2, 'Khách này đã lỡ hẹn (no-show) 2 lần'],
  ])('no-show count %j warns %j', (noShowCount, expected) => {
    expect(noShowWarning({ customer: { id: 'c', noShowCount } })).toBe(expected)
  })

  it('pet facts fall back when the details are missing', () => {
    expect(petFacts(undefined)).toEqual({ breed: 'Giống hỗn hợp', weight: 'Chưa rõ', gender: 'Chưa rõ', sterilized: 'Chưa', allergies: undefined })
  })

  it('pet facts from the details', () => {
    expect(petFacts({ id: 'p', breed: 'Corgi', weightKg: 11.5, gender: 'FEMALE', sterilized: true, allergies: ' Gà ' })).toEqual({
      breed: 'Corgi',
      weight: '11.5 kg',
      gender: 'Cái',
      sterilized: 'Đã triệt sản',
      allergies: 'Gà',
    })
  })

  it.each([
    ['RED', 'Đỏ (Cao)'],
    ['YELLOW', 'Vàng (Trung bình)'],
    ['GREEN', 'Xanh (Thấp)'],
    [null, 'Xanh (Thấp)'],
  ])('risk %j reads %s', (aiRiskLevel, label) => {
    expect(riskBanner({ aiRiskLevel }).label).toBe(label)
  })
})

describe('medical records', () => {
  it('lists the first four in the order received', () => {
    const records = ['r1', 'r2', 'r3', 'r4', 'r5'].map((id) => ({ id, title: id, visitDate: '2025-01-05', vetName: null }))
    const rows = recordRows(records)
    expect(rows.map((row) => row.id)).toEqual(['r1', 'r2', 'r3', 'r4'])
    expect(rows[0]).toEqual({ id: 'r1', title: 'r1', subtitle: '05/01/2025 · Chưa phân công', to: '/records/r1' })
  })

  it('a new record carries the customer and pet only when known', () => {
    expect(newRecordQuery({ id: 'a1', customer: { id: 'c1' }, pet: null })).toEqual({ customerId: 'c1', appointmentId: 'a1' })
  })
})
