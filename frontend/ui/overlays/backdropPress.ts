/**
 * Click handling of an overlay backdrop. A click closes the overlay only when it
 * lands on the backdrop itself and the press did not begin inside the content:
 * browsers send the click of a drag that starts in a field (selecting its text)
 * and ends outside the box to the backdrop, which must not close the overlay
 * and throw away what was typed.
 */
export function backdropPress(onDismiss: () => void) {
  let pressBeganInside = false
  return {
    onPointerdown(event: PointerEvent): void {
      pressBeganInside = event.target !== event.currentTarget
    },
    onClick(event: MouseEvent): void {
      const beganInside = pressBeganInside
      pressBeganInside = false
      if (event.target === event.currentTarget && !beganInside) onDismiss()
    },
  }
}
