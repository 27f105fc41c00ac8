import { describe, expect, it, vi } from 'vitest'
import type { ProviderMembership } from '../session/types'
import { currentProviderName, switchProvider } from './providerSwitch'

const memberships: ProviderMembership[] = [
  { providerId: 'p1', providerName: 'An Bình', staffRole: 'OWNER' },
  { providerId: 'p2', providerName: 'Mai Spa', staffRole: 'OWNER' },
]

describe('currentProviderName', () => {
  it.each<[string | null, unknown, string]>([
    ['p2', 'Profile name', 'Mai Spa'],
    ['gone', 'Profile name', 'Profile name'],
    [null, undefined, 'Phòng khám'],
  ])('current %s, profile %s → %s', (current, profileName, expected) => {
    expect(currentProviderName(memberships, current, profileName)).toBe(expected)
  })
})

describe('switchProvider', () => {
  it('stores the new clinic and reloads', () => {
    const target = { setCurrentProviderId: vi.fn(), reload: vi.fn() }
    expect(switchProvider('p2', 'p1', target)).toBe(true)
    expect(target.setCurrentProviderId).toHaveBeenCalledWith('p2')
    expect(target.reload).toHaveBeenCalledTimes(1)
  })

  it('does nothing for the clinic already current', () => {
    const target = { setCurrentProviderId: vi.fn(), reload: vi.fn() }
    expect(switchProvider('p1', 'p1', target)).toBe(false)
    expect(target.setCurrentProviderId).not.toHaveBeenCalled()
    expect(target.reload).not.toHaveBeenCalled()
  })
})
