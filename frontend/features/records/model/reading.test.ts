import { afterEach, describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { petRecordSummaryListSchema, recordPageSchema } from './schema'

afterEach(() => {
  vi.restoreAllMocks()
})

describe('medical record lists with one odd entry', () => {
  it.each([
    ['missing its title', { id: 'r2' }, true],
    ['with a null pet name', { id: 'r2', petName: null }, true],
    ['with a title that is a number', { id: 'r2', title: 12 }, false],
  ])('a record page with a record %s keeps the others', (_case, odd, read) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const page = v.parse(recordPageSchema, { items: [{ id: 'r1', title: 'Khám' }, odd], totalElements: 2 })
    expect(page.items.map((record) => record.id)).toEqual(read ? ['r1', 'r2'] : ['r1'])
    expect(page.unreadable).toBe(read ? 0 : 1)
  })

  it.each([
    ['missing its vet', { id: 'r2' }, true],
    ['with a null date', { id: 'r2', visitDate: null }, true],
    ['with a visit count in words', { id: 'r2', linkedVisitCount: 'two' }, false],
  ])('a pet’s record list with a record %s keeps the others', (_case, odd, read) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const list = v.parse(petRecordSummaryListSchema, [{ id: 'r1' }, odd])
    expect(list).toHaveLength(read ? 2 : 1)
    expect(list.unreadable).toBe(read ? 0 : 1)
  })
})
