// The transport to the backend: fetcher, failures, token refresh, URL and query building.
export { ApiError, formatApiErrorMessage, isApiError, type ApiErrorInit } from './ApiError'
export { backendMessage, failureText } from './failureText'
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
export { createRepositoryCall, fileForm, segment, type RepositoryCall } from './repositoryCall'
export { answerIfReadable, entriesOf, listOf, pageOf, readEntries, unreadableCount, type ReadList, type ReadPage } from './listReader'
export { buildQueryString, joinBaseUrl, type QueryParams, type QueryRecord, type QueryScalar, type QueryValue } from './url'
