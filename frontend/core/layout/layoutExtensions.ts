import { markRaw, shallowReactive, type Component } from 'vue'

/**
 * Places in the main layout that feature areas fill without the layout knowing them: actions in
 * the header (the notification bell), application-wide overlays (push toasts), and work to start
 * for a signed-in user (push registration). Areas register at start-up, before the app mounts.
 */
export interface LayoutComponentExtension {
  /** Names the extension; registering the same id again replaces it. */
  id: string
  component: Component
  /** Smaller comes first. @default 0 */
  order?: number
}

export interface SignedInHook {
  id: string
  /** Runs when the layout mounts with a signed-in user and whenever a user signs in. Failures are the hook's own. */
  run: () => void | Promise<void>
}

const headerActions = shallowReactive<LayoutComponentExtension[]>([])
const overlays = shallowReactive<LayoutComponentExtension[]>([])
const signedInHooks: SignedInHook[] = []

function register<T extends { id: string }>(list: T[], entry: T, sort: boolean): () => void {
  const existing = list.findIndex((item) => item.id === entry.id)
  if (existing !== -1) list.splice(existing, 1)
  list.push(entry)
  if (sort) list.sort((a, b) => (('order' in a ? Number(a.order ?? 0) : 0) - ('order' in b ? Number(b.order ?? 0) : 0)))
  return () => {
    const at = list.indexOf(entry)
    if (at !== -1) list.splice(at, 1)
  }
}

export function registerHeaderAction(action: LayoutComponentExtension): () => void {
  return register(headerActions, { ...action, component: markRaw(action.component) }, true)
}

export function registerOverlay(overlay: LayoutComponentExtension): () => void {
  return register(overlays, { ...overlay, component: markRaw(overlay.component) }, true)
}

export function registerSignedInHook(hook: SignedInHook): () => void {
  return register(signedInHooks, hook, false)
}

export function useHeaderActions(): readonly LayoutComponentExtension[] {
  return headerActions
}

export function useLayoutOverlays(): readonly LayoutComponentExtension[] {
  return overlays
}

/** Starts every signed-in hook; a hook that throws is logged and does not stop the others. */
export function runSignedInHooks(): void {
  for (const hook of [...signedInHooks]) {
    try {
      void Promise.resolve(hook.run()).catch((error: unknown) => console.error(`Signed-in hook "${hook.id}" failed:`, error))
    } catch (error) {
      console.error(`Signed-in hook "${hook.id}" failed:`, error)
    }
  }
}
