import type { App, InjectionKey } from 'vue'
import { createApi, type Api } from '../api/createApi'
import { createApiFetcher, type ApiFetcher, type ApiFetcherOptions } from '../api/apiFetcher'
import type { TokenProvider } from '../api/tokenProvider'
import { runtimeConfig } from '../config/runtimeConfig'
import { isPageLeaving } from './pageLifecycle'

/** The configured fetcher and the repositories built on it. */
export interface ApiClient {
  apiFetcher: ApiFetcher
  api: Api
}

export interface InstallApiOptions {
  /** Called when the backend refuses a token refresh, after the stored sign-in has been removed. */
  onSessionExpired?: () => void
  /** @default the deployment's `apiBaseUrl` */
  baseUrl?: string
}

export const API_KEY: InjectionKey<Api> = Symbol('api')

let client: ApiClient | null = null

export function createApiClient(options: ApiFetcherOptions = {}): ApiClient {
  const apiFetcher = createApiFetcher(options)
  return { apiFetcher, api: createApi(apiFetcher) }
}

/** Replaces the shared client; start-up sets it once, tests set a client on a fake backend. */
export function setApiClient(next: ApiClient | null): void {
  client = next
}

function installedClient(): ApiClient {
  if (client === null) throw new Error('The API client is not installed yet')
  return client
}

/** The repositories shared by every screen and store. */
export function useApi(): Api {
  return installedClient().api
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
 * Creates the backend client `apiFetcher` and the repositories `api` and makes
 * them available to every screen (through `useApi()`, or `inject(API_KEY)` in
 * components). This is the single place where start-up wires the API client in.
 */
export function installApi(app: App, options: InstallApiOptions = {}): ApiClient {
  const installed = createApiClient({
    baseUrl: options.baseUrl ?? runtimeConfig().apiBaseUrl,
    onSessionExpired: options.onSessionExpired,
    isLeaving: isPageLeaving,
  })
  setApiClient(installed)
  app.provide(API_KEY, installed.api)
  return installed
}
