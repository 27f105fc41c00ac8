import { afterEach, describe, expect, it, vi } from 'vitest'
import { petNameForMessages } from './appointment'
import { parseAppointmentPage } from './schema'

const appointment = (id: string) => ({ id, status: 'PENDING', requestedAt: '2025-01-06T09:00:00' })

afterEach(() => {
  vi.restoreAllMocks()
})

describe('an appointment page with one odd entry', () => {
  it.each([
    ['missing its pet', appointment('a2'), true],
    ['with a null pet and services', { ...appointment('a2'), pet: null, services: null }, true],
    ['with a note of the wrong type', { ...appointment('a2'), providerNote: 42 }, false],
    ['without its requested time', { id: 'a2', status: 'PENDING' }, false],
  ])('%s: the others are read', (_case, odd, read) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const page = parseAppointmentPage({ items: [appointment('a1'), odd, appointment('a3')], totalElements: 30 })
    expect(page.items.map((entry) => entry.id)).toEqual(read ? ['a1', 'a2', 'a3'] : ['a1', 'a3'])
    expect(page.unreadable).toBe(read ? 0 : 1)
    expect(page.totalElements).toBe(30)
    if (read) expect(petNameForMessages(page.items[1]!)).toBe('thú cưng')
  })
})
