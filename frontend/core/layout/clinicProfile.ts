import type { Ref } from 'vue'
import { useSharedState } from '@ui/utils/sharedState'
import { pictureAddress } from '@ui/utils/pictureAddress'
import { shortenText } from '@ui/utils/textLimits'
import type { ProviderProfile } from './clinicProfileRepository'

/** Key of the application-wide value that holds the current clinic's profile. */
export const CLINIC_PROFILE_KEY = 'clinic_profile'

/** The current clinic's profile; empty until the main layout has loaded it, kept until a full reload. */
export function useClinicProfile(): Ref<ProviderProfile | null> {
  return useSharedState<ProviderProfile | null>(CLINIC_PROFILE_KEY, () => null)
}

/** The clinic whose profile the shared value holds. */
function useClinicProfileProviderId(): Ref<string | null> {
  return useSharedState<string | null>(`${CLINIC_PROFILE_KEY}:provider_id`, () => null)
}

/**
 * Fetches the profile of the clinic `providerId` into the shared value when it is still empty;
 * a failure is only logged. A profile kept from another clinic (after signing out and in again
 * as someone working elsewhere) is dropped and fetched anew, so the card never shows a clinic
 * other than the current one.
 */
export async function loadClinicProfileOnce(
  fetchProfile: () => Promise<ProviderProfile>,
  providerId: string | null = null,
): Promise<void> {
  const profile = useClinicProfile()
  const loadedFor = useClinicProfileProviderId()
  if (profile.value !== null) {
    if (loadedFor.value === providerId) return
    profile.value = null
  }
  try {
    const fetched = await fetchProfile()
    profile.value = fetched
    loadedFor.value = providerId
  } catch (error) {
    console.error('Failed to load clinic profile:', error)
  }
}

export const PROVIDER_TYPE_LABELS: Readonly<Record<string, string>> = {
  VET_CLINIC: 'Phòng khám thú y',
  SPA_GROOMING: 'Spa & chăm sóc lông',
  BOARDING: 'Lưu trú thú cưng',
  TRANSPORT: 'Vận chuyển thú cưng',
  DOG_WALKING: 'Dắt chó đi dạo',
  HOME_VET: 'Khám tại nhà',
  PET_SHOP: 'Cửa hàng thú cưng',
  RESCUE_ORG: 'Tổ chức cứu hộ',
  OTHER: 'Khác',
}

export const DEFAULT_PROVIDER_TYPE_LABEL = 'Đối tác Clinora'

export function providerTypeLabel(providerType: unknown): string {
  if (typeof providerType !== 'string' || !Object.hasOwn(PROVIDER_TYPE_LABELS, providerType)) return DEFAULT_PROVIDER_TYPE_LABEL
  return PROVIDER_TYPE_LABELS[providerType] ?? DEFAULT_PROVIDER_TYPE_LABEL
}

/** What the clinic card shows of a profile, with the fallbacks filled in. */
export interface ClinicCardView {
  /** The name as drawn: a name longer than any field allows is shortened (see `fullName`). */
  name: string
  /** The whole name, for the tooltip. */
  fullName: string
  typeLabel: string
  logoUrl: string | null
  isVerified: boolean
  phone: string | null
  email: string | null
  address: string | null
}

function presentText(value: unknown): string | null {
  return typeof value === 'string' && value.trim() !== '' ? value : null
}

function shownText(value: unknown): string | null {
  const text = presentText(value)
  return text === null ? null : shortenText(text)
}

export function clinicCardView(profile: ProviderProfile | null): ClinicCardView {
  const fullName = presentText(profile?.name) ?? 'Phòng khám'
  return {
    name: shortenText(fullName),
    fullName,
    typeLabel: providerTypeLabel(profile?.providerType),
    logoUrl: pictureAddress(presentText(profile?.logoUrl)),
    isVerified: profile?.isVerified === true,
    phone: shownText(profile?.phone),
    email: shownText(profile?.email),
    address: shownText(profile?.address),
  }
}
