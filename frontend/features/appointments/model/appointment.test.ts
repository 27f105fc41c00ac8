import { describe, expect, it, vi } from 'vitest'
import { confirmationBody, effectiveTime, serviceLines, serviceNames, sortByEffectiveTime } from './appointment'
import { AppointmentDataError, parseAppointment, parseAppointmentPage } from './schema'

const minimal = { id: 'a1b2c3d4e5', status: 'PENDING', requestedAt: '2025-01-06T09:00:00' }

describe('reading appointment records', () => {
  it('accepts a record with only the three required fields, and nulls anywhere else', () => {
    const record = parseAppointment({ ...minimal, confirmedAt: null, customer: null, services: null, assignedStaffId: null })
    expect(record.id).toBe('a1b2c3d4e5')
    expect(serviceLines(record)).toEqual([])
  })

  it('keeps an unknown status as it is', () => {
    expect(parseAppointment({ ...minimal, status: 'ON_HOLD' }).status).toBe('ON_HOLD')
  })

  it('accepts prices as numbers or numeric texts', () => {
    const record = parseAppointment({
      ...minimal,
      services: [
        { id: 's1', name: 'Khám', price: 150000, category: 'CHECKUP' },
        { id: 's2', name: 'Tiêm', price: '85000' },
      ],
    })
    expect(record.services?.map((line) => line.price)).toEqual([150000, '85000'])
  })

  it.each([
    ['no id', { status: 'PENDING', requestedAt: minimal.requestedAt }, 'id'],
    ['an empty id', { ...minimal, id: '' }, 'id'],
    ['no status', { id: 'x', requestedAt: minimal.requestedAt }, 'status'],
    ['no requested time', { id: 'x', status: 'PENDING' }, 'requestedAt'],
    ['an unreadable requested time', { ...minimal, requestedAt: 'tomorrow' }, 'requestedAt'],
    ['an unreadable confirmed time', { ...minimal, confirmedAt: '31/12/2025' }, 'confirmedAt'],
    ['a price that is an object', { ...minimal, services: [{ price: {} }] }, 'services.0.price'],
  ])('refuses a record with %s, naming the field', (_, input, field) => {
    expect(() => parseAppointment(input)).toThrow(AppointmentDataError)
    expect(() => parseAppointment(input)).toThrow(field)
  })

  it('fills a page envelope: no list is empty, no total counts the items', () => {
    expect(parseAppointmentPage({})).toEqual({ items: [], totalElements: 0, unreadable: 0 })
    expect(parseAppointmentPage(null)).toEqual({ items: [], totalElements: 0, unreadable: 0 })
    expect(parseAppointmentPage({ items: [minimal, minimal] })).toMatchObject({ totalElements: 2 })
    expect(parseAppointmentPage({ items: [minimal], totalElements: 57, page: 0 })).toEqual({
      items: [expect.objectContaining({ id: minimal.id })],
      totalElements: 57,
      unreadable: 0,
    })
  })

  it('leaves out and counts a page item it cannot read, keeping the others', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    expect(parseAppointmentPage({ items: [minimal, { id: 'x' }] })).toMatchObject({ items: [{ id: minimal.id }], unreadable: 1 })
  })
})

describe('effective time', () => {
  it.each([
    ['the confirmed time when present', { confirmedAt: '2025-01-07T10:00:00' }, new Date(2025, 0, 7, 10)],
    ['the requested time when confirmedAt is null', { confirmedAt: null }, new Date(2025, 0, 6, 9)],
    ['the requested time when confirmedAt is empty', { confirmedAt: '' }, new Date(2025, 0, 6, 9)],
  ])('is %s', (_, changes, expected) => {
    expect(effectiveTime({ ...minimal, ...changes })).toEqual(expected)
  })

  it('confirms at the effective time, passed back as the backend wrote it', () => {
    expect(confirmationBody({ ...minimal, confirmedAt: null })).toEqual({ confirmedAt: minimal.requestedAt })
    expect(confirmationBody({ ...minimal, confirmedAt: '2025-01-07T10:00:00Z' })).toEqual({ confirmedAt: '2025-01-07T10:00:00Z' })
  })

  it('sorts by effective time, earliest or latest first, equal times in their order', () => {
    const rows = [
      { id: 'late', requestedAt: '2025-01-06T07:00:00', confirmedAt: '2025-01-06T15:00:00' },
      { id: 'early', requestedAt: '2025-01-06T08:00:00' },
      { id: 'noon-a', requestedAt: '2025-01-06T12:00:00' },
      { id: 'noon-b', requestedAt: '2025-01-06T12:00:00' },
    ]
    expect(sortByEffectiveTime(rows).map((row) => row.id)).toEqual(['early', 'noon-a', 'noon-b', 'late'])
    expect(sortByEffectiveTime(rows, 'desc').map((row) => row.id)).toEqual(['late', 'noon-a', 'noon-b', 'early'])
  })
})

describe('service lines', () => {
  it('skips lines without a name when listing names', () => {
    expect(serviceNames({ services: [{ name: 'Khám' }, { name: null }, { name: '' }, { name: 'Tiêm' }] })).toEqual([
      'Khám',
      'Tiêm',
    ])
  })
})
