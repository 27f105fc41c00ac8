import { describe, expect, it } from 'vitest'
import { genderLabel, speciesLabel } from './petVocabulary'

// Every screen names species and genders through these two.
describe('pet vocabulary labels', () => {
  it.each([
    ['DOG', 'Chó'],
    ['CAT', 'Mèo'],
    ['BIRD', 'Chim'],
    ['RABBIT', 'Thỏ'],
    ['FISH', 'Cá'],
    ['OTHER', 'Khác'],
    ['Rùa', 'Rùa'],
    ['constructor', 'constructor'],
    ['', 'Chưa rõ'],
    [null, 'Chưa rõ'],
  ])('species %j shows %j', (species, label) => {
    expect(speciesLabel(species)).toBe(label)
  })

  it('lets the dashboard name an empty species "Khác"', () => {
    expect(speciesLabel('', { whenEmpty: 'Khác' })).toBe('Khác')
    expect(speciesLabel('CAT', { whenEmpty: 'Khác' })).toBe('Mèo')
  })

  it.each([
    ['MALE', 'Đực'],
    ['FEMALE', 'Cái'],
    ['UNKNOWN', 'Chưa rõ'],
    [null, 'Chưa rõ'],
  ])('gender %j shows %j', (gender, label) => {
    expect(genderLabel(gender)).toBe(label)
  })
})
