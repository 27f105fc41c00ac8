import type { App } from 'vue'
import { createApiFetcher, type ApiFetcher, type ApiFetcherOptions } from '../api/apiFetcher'
import { createRepositoryCall, type RepositoryCall } from '../api/repositoryCall'
import type { TokenProvider } from '../api/tokenProvider'
import { runtimeConfig } from '../config/runtimeConfig'
import { isPageLeaving } from './pageLifecycle'

/** The configured fetcher and the repository call built on it. */
export interface ApiClient {
  apiFetcher: ApiFetcher
  call: RepositoryCall
}

export interface InstallApiOptions {
  /** Called when the backend refuses a token refresh, after the stored sign-in has been removed. */
  onSessionExpired?: () => void
  /** @default the deployment's `apiBaseUrl` */
  baseUrl?: string
}

let client: ApiClient | null = null

export function createApiClient(options: ApiFetcherOptions = {}): ApiClient {
  const apiFetcher = createApiFetcher(options)
  return { apiFetcher, call: createRepositoryCall(apiFetcher) }
}

/** Replaces the shared client; start-up sets it once, tests set a client on a fake backend. */
export function setApiClient(next: ApiClient | null): void {
  client = next
}

function installedClient(): ApiClient {
  if (client === null) throw new Error('The API client is not installed yet')
  return client
}

/** The one call every repository wraps; each area builds its repositories on it. */
export function useRepositoryCall(): RepositoryCall {
  return installedClient().call
}

/** The shared fetcher, for calls that no repository names. */
export function useApiFetcher(): ApiFetcher {
  return installedClient().apiFetcher
}

/** The access token of every backend call and live connection, and its changes. */
export function useTokens(): TokenProvider {
  return installedClient().apiFetcher.tokens
}

/** The token provider when the client is installed, else null (views mounted on their own in tests). */
export function installedTokens(): TokenProvider | null {
  return client?.apiFetcher.tokens ?? null
}

/**
 * Creates the backend client `apiFetcher` and the repository call on it and makes them
 * available to every area (through `useRepositoryCall()`). This is the single place where
 * start-up wires the API client in.
 */
export function installApi(_app: App, options: InstallApiOptions = {}): ApiClient {
  const installed = createApiClient({
    baseUrl: options.baseUrl ?? runtimeConfig().apiBaseUrl,
    onSessionExpired: options.onSessionExpired,
    isLeaving: isPageLeaving,
  })
  setApiClient(installed)
  return installed
}
