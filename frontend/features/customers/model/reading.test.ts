import { afterEach, describe, expect, it, vi } from 'vitest'
import * as v from 'valibot'
import { customerPageSchema, petListSchema } from './schema'

afterEach(() => {
  vi.restoreAllMocks()
})

describe('customer and pet lists with one odd entry', () => {
  it.each([
    ['a customer missing a field', { id: 'c2' }, { id: 'c2' }, 0],
    ['a customer with null in it', { id: 'c2', fullName: null, pets: null }, { id: 'c2', fullName: null, pets: [] }, 0],
    ['a customer with a field of the wrong type', { id: 'c2', phone: 901234567 }, undefined, 1],
    ['a customer without id', { fullName: 'Không mã' }, undefined, 1],
    ['a customer with one pet without id', { id: 'c2', pets: [{ id: 'p1', name: 'Milu' }, { name: 'Mực' }] }, { id: 'c2', pets: [{ id: 'p1', name: 'Milu' }] }, 0],
  ])('%s: the others are read', (_case, odd, read, unreadable) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const page = v.parse(customerPageSchema, { items: [{ id: 'c1', fullName: 'An' }, odd, { id: 'c3', fullName: 'Bình' }] })
    expect(page.items.map((customer) => customer.id)).toEqual(read ? ['c1', read.id, 'c3'] : ['c1', 'c3'])
    if (read) expect(page.items[1]).toMatchObject(read)
    expect(page.unreadable).toBe(unreadable)
    expect(page.totalElements).toBe(3)
  })

  it.each([
    ['missing its name', { id: 'p2' }, 1, 0],
    ['with a null owner', { id: 'p2', ownerName: null }, 1, 0],
    ['with a name that is a number', { id: 'p2', name: 5 }, 0, 1],
  ])('the pet list keeps the others when a pet is %s', (_case, odd, oddRead, unreadable) => {
    vi.spyOn(console, 'warn').mockImplementation(() => undefined)
    const pets = v.parse(petListSchema, [{ id: 'p1', name: 'Milu' }, odd])
    expect(pets).toHaveLength(1 + oddRead)
    expect(pets.unreadable).toBe(unreadable)
  })
})
