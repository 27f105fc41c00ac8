export { ApiError, formatApiErrorMessage, isApiError, type ApiErrorInit } from './ApiError'
export {
  createApiFetcher,
  type ApiBody,
  type ApiFetcher,
  type ApiFetcherOptions,
  type ApiRequestOptions,
  type FetchFunction,
  type HttpMethod,
} from './apiFetcher'
export {
  AUTH_REFRESH_TOKEN_KEY,
  AUTH_TOKEN_KEY,
  AUTH_USER_KEY,
  CURRENT_PROVIDER_ID_KEY,
  type KeyValueStorage,
} from './authStorage'
export { createApi, type Api } from './createApi'
export {
  createTokenProvider,
  isRefusal,
  SessionEndedError,
  type IssuedTokens,
  type TokenChangeOrigin,
  type TokenListener,
  type TokenProvider,
  type TokenProviderOptions,
} from './tokenProvider'
export { checkAnswer, describeIssues, type AnswerSchema } from './answerSchema'
export { createRepositoryCall, type RepositoryCall } from './repositories/call'
export type { AppointmentRepository } from './repositories/appointment'
export type { AuthRepository } from './repositories/auth'
export type { CareGuideRepository } from './repositories/careGuide'
export type { ChatRepository } from './repositories/chat'
export type { DeviceTokenRepository } from './repositories/deviceToken'
export type { InventoryRepository } from './repositories/inventory'
export type { NotificationRepository } from './repositories/notification'
export type { ProviderRepository } from './repositories/provider'
export type { ReminderRepository } from './repositories/reminder'
export type { StaffRepository } from './repositories/staff'
export { buildQueryString, joinBaseUrl, type QueryParams, type QueryRecord, type QueryScalar, type QueryValue } from './url'
export type * from './types'
