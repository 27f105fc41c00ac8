// What the feature areas use of core. Areas import core through this file only.
export * from './api'
export { runtimeConfig, type PublicRuntimeConfig } from './config/runtimeConfig'
export { currentLocale, t, type LocaleCode } from './i18n'
export { navigateTo } from './router/appNavigation'
export { installedTokens, useApiFetcher, useRepositoryCall, useTokens } from './app/installApi'
export { browserSessionStorage } from './app/browserStorage'
export { useFormDraftKey } from './drafts/useFormDraftKey'
export { usePersistedFilters, type PersistedFields, type PersistedFilters, type PersistedFiltersOptions } from './filters/usePersistedFilters'
export {
  registerHeaderAction,
  registerOverlay,
  registerSignedInHook,
  type LayoutComponentExtension,
  type SignedInHook,
} from './layout/layoutExtensions'
export { useClinicProfile } from './layout/clinicProfile'
export { clinicProfileSchema, useClinicProfileRepository, type ClinicProfileRepository, type ProviderProfile } from './layout/clinicProfileRepository'
export { useAuthStore, type AuthStore } from './session/authStore'
export { useAuthRepository, type AuthRepository } from './session/authRepository'
export { isProviderMember, isProviderOwner, staffRoleLabel, STAFF_ROLE_LABELS } from './session/sessionRules'
export type { AuthResponse, AuthUser, InvitationPreview, ProviderMembership, StaffRole } from './session/authRecords'
