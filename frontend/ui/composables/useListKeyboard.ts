import { ref, toValue, type MaybeRefOrGetter } from 'vue'

export interface ListKeyboardOptions {
  /** Number of rows. */
  count: MaybeRefOrGetter<number>
  /** Index of the first row: -1 when an extra row stands before the list (the combo box's new entry). @default 0 */
  first?: MaybeRefOrGetter<number>
  /** The arrows wrap around at the ends. @default true */
  wrap?: boolean
  /** Called after the highlight moved by a key, e.g. to scroll the row into view or focus it. */
  onMove?: (index: number) => void
}

/**
 * The highlighted row of a list panel and its arrow keys: ArrowDown and
 * ArrowUp step (with wrap-around unless `wrap` is false), Home and End jump to the ends. Shared by the
 * option panels and the pickers' columns.
 */
export function useListKeyboard(options: ListKeyboardOptions) {
  const first = () => toValue(options.first) ?? 0
  const last = () => toValue(options.count) - 1
  const activeIndex = ref(first())

  function setActive(index: number): void {
    activeIndex.value = index
  }

  function moveTo(index: number): void {
    activeIndex.value = index
    options.onMove?.(index)
  }

  /** Steps `delta` rows (wrapping at the ends unless told not to); does nothing on an empty list. */
  function move(delta: number): void {
    const lo = first()
    const hi = last()
    if (hi < lo) return
    if (options.wrap === false) {
      const next = Math.min(hi, Math.max(lo, activeIndex.value + delta))
      if (next !== activeIndex.value) moveTo(next)
      return
    }
    const span = hi - lo + 1
    const offset = (((activeIndex.value - lo + delta) % span) + span) % span
    moveTo(lo + offset)
  }

  /** Handles the list keys; returns true when the key was one of them. Home and End stay with a text box. */
  function onKeydown(event: KeyboardEvent): boolean {
    const lo = first()
    const hi = last()
    const inTextBox = event.target instanceof HTMLInputElement
    switch (event.key) {
      case 'ArrowDown':
        move(1)
        break
      case 'ArrowUp':
        move(-1)
        break
      case 'Home':
        if (inTextBox) return false
        if (hi >= lo) moveTo(lo)
        break
      case 'End':
        if (inTextBox) return false
        if (hi >= lo) moveTo(hi)
        break
      default:
        return false
    }
    event.preventDefault()
    return true
  }

  return { activeIndex, setActive, move, onKeydown }
}

/** Scrolls the row with `id` into the visible part of its list. */
export function scrollRowIntoView(id: string): void {
  document.getElementById(id)?.scrollIntoView({ block: 'nearest' })
}
