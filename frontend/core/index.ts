/**
 * What the features use of the front-end foundation: the API client, the
 * sign-in state, persisted list filters, localisation, navigation and the
 * runtime configuration. Features import core only from here ('@core').
 */
export { ApiError, formatApiErrorMessage, isApiError, type Api, type QueryParams, type QueryRecord } from './api'
export type * from './api/types'
export { useApi } from './app/installApi'
export { runtimeConfig, type PublicRuntimeConfig } from './config/runtimeConfig'
export { usePersistedFilters, type PersistedFields, type PersistedFilters, type PersistedFiltersOptions } from './filters/usePersistedFilters'
export { currentLocale, t, type LocaleCode } from './i18n'
export { useClinicProfile } from './layout/clinicProfile'
export { navigateTo } from './router/appNavigation'
export { useAuthStore, type AuthStore } from './session/authStore'
export { isProviderMember, isProviderOwner, staffRoleLabel } from './session/sessionRules'
