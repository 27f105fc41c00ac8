/** Fixed-position placement of a dropdown-style panel next to its trigger. */
export const PANEL_GAP = 6

export interface TriggerRect {
  top: number
  bottom: number
  left: number
  width: number
}

export interface PanelPlacementInput {
  trigger: TriggerRect
  /** Measured panel height, or undefined before the first measure. */
  panelHeight: number | undefined
  /** Height assumed before the first measure. */
  fallbackHeight: number
  viewportWidth: number
  viewportHeight: number
  /** Fixed panel width (date/time pickers); undefined to follow the trigger's width. */
  panelWidth?: number
  /** Smallest width when following the trigger (10 rem). */
  minWidth?: number
}

export interface PanelPlacement {
  top: number
  left: number
  width: number
  openAbove: boolean
}

export function placePanel(input: PanelPlacementInput): PanelPlacement {
  const g = PANEL_GAP
  const h = input.panelHeight ?? input.fallbackHeight
  let top = input.trigger.bottom + g
  let openAbove = false
  if (top + h > input.viewportHeight) {
    if (input.trigger.top - g - h >= 0) {
      top = input.trigger.top - g - h
      openAbove = true
    } else {
      top = Math.max(g, input.viewportHeight - h - g)
    }
  }
  if (input.panelWidth !== undefined) {
    let left = input.trigger.left
    if (left + input.panelWidth > input.viewportWidth - g) {
      left = Math.max(g, input.viewportWidth - input.panelWidth - g)
    }
    return { top, left, width: input.panelWidth, openAbove }
  }
  return { top, left: input.trigger.left, width: Math.max(input.minWidth ?? 160, input.trigger.width), openAbove }
}
