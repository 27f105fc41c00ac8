import { describe, expect, it } from 'vitest'
import { watchedPets } from './watchedPets'

describe('pets to watch', () => {
  it('puts every at-risk pet first, keeps list order and shows six', () => {
    const pet = (name: string, healthStatus: string) => ({ id: name, name, healthStatus })
    const customers = [
      { id: 'c1', fullName: 'An', pets: [pet('m1', 'MONITORING'), pet('ok', 'STABLE'), pet('r1', 'AT_RISK')] },
      { id: 'c2', fullName: 'Bình', pets: [pet('m2', 'MONITORING'), pet('m3', 'MONITORING'), pet('r2', 'AT_RISK')] },
      { id: 'c3', fullName: 'Chi', pets: null },
      'not a customer',
      { id: 'c4', fullName: 'Dung', pets: [pet('m4', 'MONITORING'), { name: 42 }, pet('m5', 'MONITORING'), pet('r3', 'AT_RISK')] },
    ]
    const watched = watchedPets(customers)
    expect(watched.map((entry) => entry.name)).toEqual(['r1', 'r2', 'r3', 'm1', 'm2', 'm3'])
    expect(watched[1]).toMatchObject({ ownerId: 'c2', ownerName: 'Bình', to: '/customers/c2' })
  })
})
