import { afterEach, describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { careGuideListSchema, chatMessageListSchema, conversationListSchema, reminderPageSchema, userNotificationListSchema } from './index'

afterEach(() => {
  vi.restoreAllMocks()
})

const reminder = (id: string) => ({ id, type: 'VACCINE', dueDate: '2025-02-01T09:00:00', status: 'ACTIVE' })

describe('engagement lists with one odd entry', () => {
  it.each([
    ['care guides', careGuideListSchema, { id: 'g1', title: 'Tiêm phòng', status: 'PUBLISHED' }, { id: 'g2' }, { id: 'g3', title: null, status: null }, { id: 'g4', readMinutes: 'năm' }],
    ['notifications', userNotificationListSchema, { id: 'n1', title: 'Lịch mới' }, { id: 'n2' }, { id: 'n3', read: null }, { id: 'n4', read: 'yes' }],
    ['conversations', conversationListSchema, { customerId: 'c1', customerName: 'An' }, { customerId: 'c2' }, { customerId: 'c3', unreadCount: null }, { customerId: 'c4', unreadCount: 'hai' }],
    [
      'messages',
      chatMessageListSchema,
      { id: 'm1', customerId: 'c1', senderType: 'CUSTOMER', createdAt: '2025-01-01T08:00:00' },
      { id: 'm2', customerId: 'c1', senderType: 'PROVIDER', createdAt: '2025-01-01T08:01:00' },
      { id: 'm3', customerId: 'c1', senderType: 'PROVIDER', createdAt: '2025-01-01T08:02:00', content: null },
      { id: 'm4', customerId: 'c1', senderType: 'PROVIDER', createdAt: '2025-01-01T08:03:00', recalled: 'no' },
    ],
  ])('%s: one missing a field and one with null are read, one of the wrong type is left out', (_case, schema, whole, partial, withNull, odd) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const list = v.parse(schema, [whole, partial, withNull, odd])
    expect(list).toHaveLength(3)
    expect(list.unreadable).toBe(1)
  })

  it.each([
    ['missing its title', { ...reminder('r2') }, true],
    ['with a null pet', { ...reminder('r2'), pet: null, channels: null }, true],
    ['with channels that are not a list', { ...reminder('r2'), channels: 'PUSH' }, false],
  ])('a reminder page with a reminder %s keeps the others', (_case, odd, read) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const page = v.parse(reminderPageSchema, { items: [{ ...reminder('r1'), title: 'Tiêm' }, odd] })
    expect(page.items).toHaveLength(read ? 2 : 1)
    expect(page.unreadable).toBe(read ? 0 : 1)
    expect(page.totalElements).toBe(2)
  })
})
