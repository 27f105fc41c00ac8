import { describe, expect, it } from 'vitest'
import * as v from 'valibot'
import {
  commissionPercentText,
  commissionRateOf,
  configBody,
  configFormFor,
  customServiceBody,
  customFormFor,
  providerServiceSchema,
  validateConfigForm,
  validateCustomForm,
  type ServiceConfigForm,
} from './index'

const base: ServiceConfigForm = { serviceId: 'svc-1', priceType: 'FIXED', price: '150000', durationMinutes: '30', commissionPercent: '', isActive: true }

describe('service price rules', () => {
  it.each([
    ['FIXED', '150000', undefined],
    ['FROM', '1', undefined],
    ['FIXED', '', 'Vui lòng nhập giá hợp lệ'],
    ['FIXED', '0', 'Vui lòng nhập giá hợp lệ'],
    ['FIXED', '-5', 'Vui lòng nhập giá hợp lệ'],
    ['FROM', 'abc', 'Vui lòng nhập giá hợp lệ'],
    ['FIXED', '12abc', 'Vui lòng nhập giá hợp lệ'],
    ['FIXED', '1e12', 'Vui lòng nhập giá hợp lệ'],
    ['FIXED', '1000000000', undefined],
    ['FIXED', '1000000001', 'Vui lòng nhập giá hợp lệ'],
    ['FIXED', '0.0000001', 'Số tiền phải là số đồng nguyên'],
    ['FIXED', '1e309', 'Vui lòng nhập giá hợp lệ'],
    ['CONTACT', '', undefined],
    ['CONTACT', '-5', undefined],
  ] as const)('%s price %j gives %j', (priceType, price, message) => {
    expect(validateConfigForm({ ...base, priceType, price }).price).toBe(message)
  })

  it('sends 0 for a price on request, whatever was typed', () => {
    expect(configBody({ ...base, priceType: 'CONTACT', price: '999' }).price).toBe(0)
  })
})

describe('duration rules', () => {
  it.each([
    ['30', undefined],
    ['', 'Vui lòng nhập thời lượng hợp lệ'],
    ['0', 'Vui lòng nhập thời lượng hợp lệ'],
    ['-10', 'Vui lòng nhập thời lượng hợp lệ'],
    ['1.5', 'Vui lòng nhập thời lượng hợp lệ'],
    ['mười', 'Vui lòng nhập thời lượng hợp lệ'],
    ['100000', 'Vui lòng nhập thời lượng hợp lệ'],
  ])('duration %j gives %j', (durationMinutes, message) => {
    expect(validateConfigForm({ ...base, durationMinutes }).durationMinutes).toBe(message)
  })
})

describe('commission rules and conversion', () => {
  it.each([
    ['', undefined, 0],
    ['0', undefined, 0],
    ['15', undefined, 0.15],
    ['12.5', undefined, 0.125],
    ['12,5', undefined, 0.125],
    ['100', undefined, 1],
    ['14.3', undefined, 0.143],
    ['-1', 'Hoa hồng phải trong khoảng 0-100%', undefined],
    ['100.5', 'Hoa hồng phải trong khoảng 0-100%', undefined],
    ['abc', 'Hoa hồng phải trong khoảng 0-100%', undefined],
  ])('percentage %j gives %j and rate %j', (commissionPercent, message, rate) => {
    const form = { ...base, commissionPercent }
    expect(validateConfigForm(form).commissionPercent).toBe(message)
    if (rate !== undefined) expect(configBody(form).commissionRate).toBe(rate)
  })

  it.each([
    [0.15, '15'],
    [0.125, '12.5'],
    [0.1234, '12.34'],
    [0.12345, '12.35'],
    [0, ''],
    [null, ''],
  ])('rate %j is shown as %j', (rate, text) => {
    expect(commissionPercentText(rate)).toBe(text)
  })

  it.each(['15', '12.5', '7.25', '33.33'])('percentage %s survives a save and a reopen', (percent) => {
    expect(commissionPercentText(commissionRateOf(percent))).toBe(percent)
  })
})

describe('the popups', () => {
  const stored = v.parse(providerServiceSchema, {
    serviceId: 'svc-bath',
    providerServiceId: 'ps-1',
    name: 'Tắm sấy',
    description: null,
    category: 'GROOMING',
    price: 250000,
    priceType: 'FROM',
    durationMinutes: 60,
    commissionRate: 0.125,
    configured: true,
    custom: false,
  })

  it('fills the terms of a configured service, a missing status counting as on', () => {
    expect(configFormFor(stored)).toEqual({
      serviceId: 'svc-bath',
      priceType: 'FROM',
      price: '250000',
      durationMinutes: '60',
      commissionPercent: '12.5',
      isActive: true,
    })
  })

  it('starts an activation empty, whatever the template stores', () => {
    const template = { ...stored, configured: false, providerServiceId: undefined }
    expect(configFormFor(template)).toMatchObject({ price: '', priceType: 'FIXED', durationMinutes: '', commissionPercent: '', isActive: true })
  })

  it('refuses a configuration without a service and a custom service without a name', () => {
    expect(validateConfigForm({ ...base, serviceId: '' }).serviceId).toBe('Vui lòng chọn dịch vụ')
    expect(validateCustomForm({ ...customFormFor(null), name: '   ', price: '1', durationMinutes: '5' })).toEqual({
      name: 'Vui lòng nhập tên dịch vụ',
    })
  })

  it('starts a new custom service in "CHECKUP" and trims what it sends', () => {
    const form = { ...customFormFor(null), name: '  Cắt móng ', description: ' nhanh ', price: '50000', durationMinutes: '10', commissionPercent: '15' }
    expect(form.category).toBe('CHECKUP')
    expect(customServiceBody(form)).toEqual({
      name: 'Cắt móng',
      description: 'nhanh',
      category: 'CHECKUP',
      price: 50000,
      priceType: 'FIXED',
      durationMinutes: 10,
      commissionRate: 0.15,
      isActive: true,
    })
  })
})
