import type { App } from 'vue'

/**
 * Creates the backend client `apiFetcher` and the repositories `api` and makes
 * them available to every screen. This is the single place where start-up
 * wires the API client in.
 */
export function installApi(_app: App): void {
  // The API client is plugged in here once core/api provides createApiFetcher/createApi.
}
