// What the feature areas use of core. Areas import core through this file only.
export * from './api'
export { runtimeConfig } from './config/runtimeConfig'
export { installedTokens, useApiFetcher, useRepositoryCall, useTokens } from './app/installApi'
export { usePersistedFilters, type PersistedFields, type PersistedFilters, type PersistedFiltersOptions } from './filters/usePersistedFilters'
export {
  registerHeaderAction,
  registerOverlay,
  registerSignedInHook,
  type LayoutComponentExtension,
  type SignedInHook,
} from './layout/layoutExtensions'
export { useClinicProfile } from './layout/clinicProfile'
export { useClinicProfileRepository, type ClinicProfileRepository, type ProviderProfile } from './layout/clinicProfileRepository'
export { useAuthStore, type AuthStore } from './session/authStore'
export { isProviderMember, isProviderOwner, staffRoleLabel, STAFF_ROLE_LABELS } from './session/sessionRules'
export type { AuthResponse, AuthUser, InvitationPreview, ProviderMembership, StaffRole } from './session/authRecords'
