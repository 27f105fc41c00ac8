import { describe, expect, it } from 'vitest'
import { parseReceipt, receiptView } from './receipt'

const bare = { appointmentId: 'abcdef123456', visitDate: '2025-01-05', total: 0, items: [] }

describe('receipt view', () => {
  it('falls back where fields are missing and still shows a zero total', () => {
    const view = receiptView(parseReceipt(bare))
    expect(view).toMatchObject({
      logoUrl: undefined,
      clinicName: 'Phòng khám',
      clinicAddress: undefined,
      clinicPhoneLine: undefined,
      codeLine: 'Mã lịch hẹn: ABCDEF12 · Ngày khám: 5/1/2025',
      customerName: '—',
      petName: '—',
      lines: [],
      total: '0\u00a0₫',
    })
  })

  it('shows the backend amounts as they are, naming unnamed lines "Dịch vụ"', () => {
    const view = receiptView(
      parseReceipt({
        ...bare,
        clinicName: 'Thú Y Sài Gòn',
        clinicPhone: '0909 000 111',
        items: [{ name: 'Khám tổng quát', price: 150000 }, { price: '85000' }],
        total: 200000,
      }),
    )
    expect(view.clinicPhoneLine).toBe('SĐT: 0909 000 111')
    expect(view.lines).toEqual([
      { name: 'Khám tổng quát', price: '150.000\u00a0₫' },
      { name: 'Dịch vụ', price: '85.000\u00a0₫' },
    ])
    expect(view.total).toBe('200.000\u00a0₫')
  })

  it('prints a total below zero as zero', () => {
    expect(receiptView({ ...bare, total: -4650000 }).total).toBe('0\u00a0₫')
  })

  it('refuses a receipt without a total', () => {
    expect(() => parseReceipt({ appointmentId: 'x' })).toThrow('total')
  })
})
