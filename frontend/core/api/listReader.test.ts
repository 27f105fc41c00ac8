import { afterEach, describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { answerIfReadable, entriesOf, listOf, pageOf, unreadableCount } from './listReader'

const item = v.object({ id: v.string(), name: v.nullish(v.string(), '') })

afterEach(() => {
  vi.restoreAllMocks()
})

describe('reading lists and pages entry by entry', () => {
  it('keeps the readable entries, leaves out the others and names each in the console', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const list = v.parse(listOf(item, 'customer'), [{ id: 'a', name: 'An' }, { id: 'b', name: 7 }, 'text', { id: 'c' }])
    expect(list).toEqual([
      { id: 'a', name: 'An' },
      { id: 'c', name: '' },
    ])
    expect(unreadableCount(list)).toBe(2)
    expect(warn).toHaveBeenCalledTimes(2)
    expect(warn.mock.calls[0]?.[0]).toMatch(/customer #1 \(id "b"\): name: /)
    expect(warn.mock.calls[1]?.[0]).toMatch(/customer #2: /)
  })

  it.each([
    ['no envelope', null, { items: [], totalElements: 0, unreadable: 0 }],
    ['no items', { totalElements: 3 }, { items: [], totalElements: 3, unreadable: 0 }],
    ['no total: the entries are counted', { items: [{ id: 'a' }, { id: 'b' }] }, { items: [{ id: 'a', name: '' }, { id: 'b', name: '' }], totalElements: 2, unreadable: 0 }],
    ['a null total', { items: [{ id: 'a' }], totalElements: null }, { items: [{ id: 'a', name: '' }], totalElements: 1, unreadable: 0 }],
  ])('fills a page with %s', (_case, answer, expected) => {
    expect(v.parse(pageOf(item, 'customer'), answer)).toEqual(expected)
  })

  it('refuses an answer that is not a list at all', () => {
    expect(v.safeParse(listOf(item, 'customer'), { items: [] }).success).toBe(false)
    expect(v.safeParse(pageOf(item, 'customer'), 'ok').success).toBe(false)
  })

  it('reads a list inside a record without losing the record to one odd entry', () => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const owner = v.object({ id: v.string(), pets: entriesOf(item, 'pet') })
    expect(v.parse(owner, { id: 'c1', pets: [{ id: 'p1' }, { name: 'no id' }] })).toEqual({ id: 'c1', pets: [{ id: 'p1', name: '' }] })
    expect(v.parse(owner, { id: 'c1', pets: null })).toEqual({ id: 'c1', pets: [] })
  })

  it.each([
    ['the record', { id: 'a' }, { id: 'a', name: '' }],
    ['an empty record', {}, undefined],
    ['text', 'ok', undefined],
    ['nothing', undefined, undefined],
  ])('uses the answer of a write when it reads: %s', (_case, body, expected) => {
    expect(v.parse(answerIfReadable(item), body)).toEqual(expected)
  })
})
