import { browserLocalStorage } from '../app/browserStorage'
import { readStorage, writeStorage } from '../session/storageKeys'

export const SIDEBAR_COLLAPSED_KEY = 'sidebar_collapsed'

/** Only the stored text "true" means collapsed; anything else, or nothing, means expanded. */
export function readSidebarCollapsed(storage: Storage | undefined = browserLocalStorage()): boolean {
  return readStorage(storage, SIDEBAR_COLLAPSED_KEY) === 'true'
}

export function writeSidebarCollapsed(collapsed: boolean, storage: Storage | undefined = browserLocalStorage()): void {
  writeStorage(storage, SIDEBAR_COLLAPSED_KEY, collapsed ? 'true' : 'false')
}
