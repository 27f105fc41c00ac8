/** The event's box in window coordinates (as `getBoundingClientRect` gives it). */
export interface AnchorRect {
  top: number
  left: number
  right: number
}

export const POPOVER_WIDTH = 288
const GAP = 10
/** The popover never starts lower than this above the window's bottom. */
const BOTTOM_ROOM = 320

/**
 * Where the event popover goes (fixed position): level with the event's top edge but at least
 * 320 px above the window's bottom; right of the event with a 10 px gap, or left of it when that
 * would cross the window's right edge; never closer than 10 px to the left edge.
 */
export function popoverPosition(anchor: AnchorRect, viewport: { width: number; height: number }): { top: number; left: number } {
  const top = Math.max(0, Math.min(anchor.top, viewport.height - BOTTOM_ROOM))
  let left = anchor.right + GAP
  if (left + POPOVER_WIDTH > viewport.width) left = anchor.left - POPOVER_WIDTH - GAP
  return { top, left: Math.max(GAP, left) }
}
