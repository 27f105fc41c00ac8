import { AUTH_REFRESH_TOKEN_KEY, AUTH_TOKEN_KEY } from '../api/authStorage'

/** Local-storage keys of the sign-in state; the API client reads and writes the same ones. */
export { AUTH_REFRESH_TOKEN_KEY, AUTH_TOKEN_KEY, AUTH_USER_KEY, CURRENT_PROVIDER_ID_KEY } from '../api/authStorage'

/** Reads a key, treating a storage that is unavailable or throws as empty. */
export function readStorage(storage: Storage | undefined, key: string): string | null {
  try {
    return storage?.getItem(key) ?? null
  } catch {
    return null
  }
}

export function writeStorage(storage: Storage | undefined, key: string, value: string | null): void {
  try {
    if (value === null) storage?.removeItem(key)
    else storage?.setItem(key, value)
  } catch (error) {
    console.warn(`Could not write "${key}" to storage:`, error)
  }
}

/** True when both tokens are stored, i.e. there is a sign-in to restore. */
export function hasStoredSession(storage: Storage | undefined): boolean {
  return Boolean(readStorage(storage, AUTH_TOKEN_KEY)) && Boolean(readStorage(storage, AUTH_REFRESH_TOKEN_KEY))
}
