import { shortenText } from '@ui/utils/textLimits'
import type { ProviderMembership } from '../session/types'

/** The switcher's label: the current membership's name, else the profile's name, else "Phòng khám". */
export function currentProviderName(
  memberships: readonly ProviderMembership[],
  currentProviderId: string | null,
  profileName: unknown,
): string {
  const current = memberships.find((membership) => membership.providerId === currentProviderId)
  if (current?.providerName) return shortenText(current.providerName)
  if (typeof profileName === 'string' && profileName !== '') return shortenText(profileName)
  return 'Phòng khám'
}

export interface ProviderSwitchTarget {
  setCurrentProviderId(providerId: string): void
  reload(): void
}

/** Makes `providerId` the current clinic and starts over; choosing the current one does nothing. */
export function switchProvider(providerId: string, currentProviderId: string | null, target: ProviderSwitchTarget): boolean {
  if (providerId === currentProviderId) return false
  target.setCurrentProviderId(providerId)
  target.reload()
  return true
}
