/**
 * The web view's storages, or undefined where they are unavailable (no window,
 * or storage blocked by the browser's settings). Callers treat undefined as
 * "nothing stored".
 */
export function browserLocalStorage(): Storage | undefined {
  try {
    return typeof window === 'undefined' ? undefined : window.localStorage
  } catch {
    return undefined
  }
}

export function browserSessionStorage(): Storage | undefined {
  try {
    return typeof window === 'undefined' ? undefined : window.sessionStorage
  } catch {
    return undefined
  }
}
