import { describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { isBookable, priceText, providerServiceListSchema, serviceCategoryLabel, sortServices, type ProviderService } from './index'

function service(fields: Partial<ProviderService>): ProviderService {
  return {
    serviceId: 'svc',
    providerServiceId: 'ps',
    name: 'Dịch vụ',
    description: null,
    category: 'OTHER',
    price: 150000,
    priceType: 'FIXED',
    durationMinutes: 30,
    commissionRate: 0,
    isActive: true,
    configured: true,
    custom: false,
    ...fields,
  }
}

describe('price text', () => {
  it.each([
    ['FIXED', 150000, '150.000đ'],
    ['FROM', 150000, 'Từ 150.000đ'],
    ['CONTACT', 0, 'Liên hệ'],
    ['CONTACT', null, 'Liên hệ'],
    ['FIXED', null, '—'],
    ['FROM', null, '—'],
  ] as const)('%s %j shows %j', (priceType, price, text) => {
    expect(priceText({ priceType, price })).toBe(text)
  })
})

describe('the service list answer', () => {
  it('reads absent values as their meaning', () => {
    const [template, configured] = v.parse(providerServiceListSchema, [
      { serviceId: 'svc-a', name: 'A', category: 'VACCINE', price: 5, configured: false, custom: false },
      { serviceId: 'svc-b', providerServiceId: 'ps-b', name: 'B', category: 'CHECKUP', configured: true, custom: true },
    ])
    expect(template).toMatchObject({ priceType: 'FIXED', commissionRate: 0, isActive: false, providerServiceId: undefined })
    expect(configured).toMatchObject({ priceType: 'FIXED', isActive: true, price: null, durationMinutes: null })
  })

  it('leaves out and counts a service without id or with an unknown price type, keeping the others', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const list = v.parse(providerServiceListSchema, [{ name: 'x' }, { serviceId: 's', name: 'x', priceType: 'FREE' }, { serviceId: 'ok', name: 'Khám' }])
    expect(list.map((entry) => entry.serviceId)).toEqual(['ok'])
    expect(list.unreadable).toBe(2)
  })
})

describe('ordering and labels', () => {
  it('puts configured services first, each part in Vietnamese order (Đ after D, before E)', () => {
    const names = sortServices([
      service({ name: 'Em', configured: false }),
      service({ name: 'Đỡ đẻ' }),
      service({ name: 'Dưỡng lông' }),
      service({ name: 'Ép lông', configured: false }),
      service({ name: 'Ăn' }),
      service({ name: 'Đưa đón', configured: false }),
    ]).map((entry) => entry.name)
    expect(names).toEqual(['Ăn', 'Dưỡng lông', 'Đỡ đẻ', 'Đưa đón', 'Em', 'Ép lông'])
  })

  it('shows an unknown category as stored', () => {
    expect(serviceCategoryLabel('GROOMING')).toBe('Spa / Grooming')
    expect(serviceCategoryLabel('DENTAL')).toBe('DENTAL')
  })

  it('books only configured, active services', () => {
    expect(isBookable(service({}))).toBe(true)
    expect(isBookable(service({ isActive: false }))).toBe(false)
    expect(isBookable(service({ configured: false, providerServiceId: undefined, isActive: false }))).toBe(false)
  })
})
