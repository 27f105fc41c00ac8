import { afterEach, describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { invitationListSchema, staffListSchema } from './index'

afterEach(() => {
  vi.restoreAllMocks()
})

describe('staff lists with one odd entry', () => {
  it.each([
    ['staff', staffListSchema, { staffId: 's1', userId: 'u1', fullName: 'BS. Hà' }, { staffId: 's2' }, { staffId: 's3', email: null }, { staffId: 's4', staffRole: 3 }],
    ['invitations', invitationListSchema, { id: 'i1', email: 'a@b.vn' }, { id: 'i2' }, { id: 'i3', expiresAt: null }, { email: 'no-id@b.vn' }],
  ])('%s: one missing a field and one with null are read, one unreadable is left out', (_case, schema, whole, partial, withNull, odd) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const list = v.parse(schema, [whole, partial, withNull, odd])
    expect(list).toHaveLength(3)
    expect(list.unreadable).toBe(1)
  })
})
