import type { Router } from 'vue-router'
import { browserSessionStorage } from '../app/browserStorage'

/** Session-storage key that remembers a reload made for a failed module load. */
export const MODULE_RELOAD_MARKER_KEY = 'clinora:module-reload'

/** A reload for the same target within this time is taken as a loop and not repeated. */
const LOOP_WINDOW_MS = 30_000

const MODULE_LOAD_FAILURES = [
  /failed to fetch dynamically imported module/i,
  /error loading dynamically imported module/i,
  /importing a module script failed/i,
  /unable to preload css/i,
  /loading (css )?chunk .* failed/i,
]

/** Whether an error means a lazily loaded module (a screen's code) could not be fetched. */
export function isModuleLoadError(error: unknown): boolean {
  if (!(error instanceof Error)) return false
  return MODULE_LOAD_FAILURES.some((pattern) => pattern.test(error.message))
}

interface ReloadMarker {
  path: string
  at: number
}

function readMarker(storage: Storage | undefined): ReloadMarker | null {
  try {
    const raw = storage?.getItem(MODULE_RELOAD_MARKER_KEY)
    if (!raw) return null
    const parsed = JSON.parse(raw) as Partial<ReloadMarker>
    return typeof parsed.path === 'string' && typeof parsed.at === 'number' ? { path: parsed.path, at: parsed.at } : null
  } catch {
    return null
  }
}

/**
 * Decides whether to reload the page at `path` after a failed module load:
 * yes, unless a reload for the same path happened moments ago (the new page
 * failed the same way, so another reload would loop).
 */
export function shouldReloadFor(path: string, storage: Storage | undefined, now: number): boolean {
  const marker = readMarker(storage)
  return !(marker && marker.path === path && now - marker.at < LOOP_WINDOW_MS)
}

export interface ModuleReloadOptions {
  storage?: Storage
  reload?: (path: string) => void
  now?: () => number
  /** Called when the failure is not recovered by a reload. */
  onUnrecovered?: (error: unknown) => void
}

let reloadPending = false

/** True once a reload has been asked for; the page is about to go away. */
export function isReloadPending(): boolean {
  return reloadPending
}

/** Reloads the page at the target path when a navigation fails to load a screen's code. */
export function installModuleReload(router: Router, options: ModuleReloadOptions = {}): void {
  const storage = options.storage ?? browserSessionStorage()
  const reload = options.reload ?? ((path: string) => window.location.assign(path))
  const now = options.now ?? Date.now

  router.onError((error, to) => {
    if (!isModuleLoadError(error)) return
    const path = to.fullPath
    // Without a stored marker a failing page could reload forever, so only reload when it is written.
    if (shouldReloadFor(path, storage, now()) && writeMarker(storage, { path, at: now() })) {
      reloadPending = true
      reload(path)
      return
    }
    options.onUnrecovered?.(error)
  })

  router.afterEach((_to, _from, failure) => {
    if (!failure) {
      try {
        storage?.removeItem(MODULE_RELOAD_MARKER_KEY)
      } catch {
        // nothing to clean up
      }
    }
  })
}

function writeMarker(storage: Storage | undefined, marker: ReloadMarker): boolean {
  if (!storage) return false
  try {
    storage.setItem(MODULE_RELOAD_MARKER_KEY, JSON.stringify(marker))
    return true
  } catch {
    return false
  }
}
