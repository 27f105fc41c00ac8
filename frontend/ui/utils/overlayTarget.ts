import { inject, type InjectionKey } from 'vue'

/** Teleport target of popups and panels: the overlay host `#teleports`, else `body`. */
export function overlayTarget(): string {
  if (typeof document !== 'undefined' && document.getElementById('teleports')) return '#teleports'
  return 'body'
}

/** A modal provides the layer inside it where the floating panels of its controls are drawn. */
export const OVERLAY_TARGET_KEY: InjectionKey<string> = Symbol('overlay-target')

/**
 * Where a control draws its floating panel: inside the enclosing modal (so the
 * modal's focus trap and screen-reader isolation include it), else on the page's
 * overlay host. Teleports using it are deferred, since the modal's layer is
 * mounted after its content.
 */
export function useOverlayTarget(): string {
  return inject(OVERLAY_TARGET_KEY, null) ?? overlayTarget()
}
