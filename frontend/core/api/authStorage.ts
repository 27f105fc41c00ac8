/** The part of the Web Storage interface the API client uses. */
export type KeyValueStorage = Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>

export const AUTH_TOKEN_KEY = 'auth_token'
export const AUTH_REFRESH_TOKEN_KEY = 'auth_refresh_token'
export const AUTH_USER_KEY = 'auth_user'
export const CURRENT_PROVIDER_ID_KEY = 'current_provider_id'

/** The window's local storage, looked up at each access so that creating a client touches nothing. */
export function lazyLocalStorage(): KeyValueStorage {
  return {
    getItem: (key) => globalThis.localStorage.getItem(key),
    setItem: (key, value) => globalThis.localStorage.setItem(key, value),
    removeItem: (key) => globalThis.localStorage.removeItem(key),
  }
}

/** A stored value, or null when it is absent or empty. */
export function readStoredValue(storage: KeyValueStorage, key: string): string | null {
  const value = storage.getItem(key)
  return value ? value : null
}
