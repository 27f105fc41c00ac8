import { afterEach, describe, expect, it, vi } from 'vitest'
import { deferred } from '@core/testing'
import type { BookingPet } from './bookingChoices'
import { useCustomerPets } from './useCustomerPets'

const petsOf = (customerId: string): BookingPet[] => [{ id: `${customerId}-pet`, name: `Bé của ${customerId}`, species: 'DOG' }]

afterEach(() => vi.restoreAllMocks())

describe('pets of the chosen customer', () => {
  it.each<[string, ('c1' | 'c2')[], [string[], string | null, boolean][]]>([
    ['the customer chosen first answers last', ['c2', 'c1'], [[['c2-pet'], 'c2-pet', false], [['c2-pet'], 'c2-pet', false]]],
    ['the answers come in the order asked', ['c1', 'c2'], [[[], null, true], [['c2-pet'], 'c2-pet', false]]],
  ])('come only from the customer chosen last (%s)', async (_case, answerOrder, seen) => {
    const held = { c1: deferred<BookingPet[]>(), c2: deferred<BookingPet[]>() }
    const pets = useCustomerPets((id) => held[id as keyof typeof held].promise)
    const loads = { c1: pets.loadFor('c1'), c2: pets.loadFor('c2') }
    const states: [string[], string | null, boolean][] = []
    for (const id of answerOrder) {
      held[id].resolve(petsOf(id))
      await loads[id]
      states.push([pets.pets.value.map((pet) => pet.id), pets.petId.value, pets.loading.value])
    }
    expect(states).toEqual(seen)
  })

  it('pets that arrive after the form was cleared (popup reopened) leave it cleared and not loading', async () => {
    const held = deferred<BookingPet[]>()
    const pets = useCustomerPets(() => held.promise)
    const loading = pets.loadFor('c1')
    pets.show([], null)
    expect(pets.loading.value).toBe(false)
    held.resolve(petsOf('c1'))
    await loading
    expect([pets.pets.value, pets.petId.value, pets.loading.value]).toEqual([[], null, false])
  })
})
