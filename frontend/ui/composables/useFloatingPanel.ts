import { autoUpdate, flip, offset, shift, size, useFloating, type Placement } from '@floating-ui/vue'
import { useEventListener } from '@vueuse/core'
import { computed, nextTick, ref, toValue, type CSSProperties, type MaybeRefOrGetter, type Ref } from 'vue'

/** Space between a panel and its trigger, and between a panel and the window's edges. */
export const PANEL_GAP = 6
/** Narrowest panel that follows its trigger's width (10 rem). */
export const PANEL_MIN_WIDTH = 160

export interface FloatingPanelOptions {
  /** The element the panel is placed against; focus returns to it when the panel closes from the keyboard. */
  trigger: Ref<HTMLElement | null>
  /** The floating panel itself (rendered only while open). */
  panel: Ref<HTMLElement | null>
  /** The control around the trigger: a press inside it is not an outside press. @default the trigger */
  root?: Ref<HTMLElement | null>
  /** Preferred side and alignment. @default 'bottom-start' */
  placement?: MaybeRefOrGetter<Placement>
  /** 'trigger': as wide as the trigger (at least 10 rem); a number: that many pixels; absent: the panel's own width. */
  width?: 'trigger' | number
  /** Distance from the trigger. @default 6 */
  gap?: number
  /** A press outside the control and the panel closes it. @default true */
  closeOnOutsidePress?: boolean
  /** Called once the panel has opened and rendered. */
  onOpened?: () => void
}

/**
 * Open state and placement of a panel that floats next to its trigger. The
 * panel is drawn with fixed coordinates computed by Floating UI: it opens on
 * the preferred side, flips to the other side when it does not fit there,
 * shifts to stay inside the window (pinned `gap` px from the edge when it fits
 * nowhere), is told the window's height as `--panel-max-height`, and follows scrolling and
 * resizing while open. Outside presses close it; everything is released when
 * it closes or its owner goes away.
 */
export function useFloatingPanel(options: FloatingPanelOptions) {
  const gap = options.gap ?? PANEL_GAP
  const isOpen = ref(false)

  const floating = useFloating(options.trigger, options.panel, {
    open: isOpen,
    placement: () => toValue(options.placement) ?? 'bottom-start',
    strategy: 'fixed',
    transform: false,
    whileElementsMounted: autoUpdate,
    middleware: [
      offset(gap),
      flip({ padding: gap, fallbackStrategy: 'initialPlacement' }),
      shift({ padding: gap, crossAxis: true }),
      size({
        padding: gap,
        apply({ rects, elements }) {
          const style = elements.floating.style
          // Panels cap their height with this variable: max-h-[var(--panel-max-height)].
          style.setProperty('--panel-max-height', `${Math.max(0, window.innerHeight - 2 * gap)}px`)
          if (options.width === 'trigger') style.width = `${Math.max(PANEL_MIN_WIDTH, rects.reference.width)}px`
          else if (typeof options.width === 'number') style.width = `${options.width}px`
        },
      }),
    ],
  })

  if (options.closeOnOutsidePress !== false) {
    // Listening only while open; a press inside the control or the panel is not outside.
    useEventListener(
      () => (isOpen.value ? document : null),
      'pointerdown',
      (event: PointerEvent) => {
        const target = event.target instanceof Node ? event.target : null
        const inside = options.root?.value ?? options.trigger.value
        if (!target || inside?.contains(target) || options.panel.value?.contains(target)) return
        close()
      },
      { capture: true },
    )
  }

  async function open(): Promise<void> {
    if (isOpen.value) return
    isOpen.value = true
    await nextTick()
    options.onOpened?.()
  }

  function close(returnFocus = false): void {
    if (!isOpen.value) return
    isOpen.value = false
    if (returnFocus) options.trigger.value?.focus()
  }

  function toggle(): void {
    if (isOpen.value) close()
    else void open()
  }

  /** Escape pressed inside the panel closes it and hands the focus back to the trigger. */
  function closeOnEscape(event: KeyboardEvent): boolean {
    if (event.key !== 'Escape') return false
    event.preventDefault()
    event.stopPropagation()
    close(true)
    return true
  }

  // Until Floating UI has measured the panel it sits at the window's corner: keep it
  // invisible (yet focusable) for that first frame.
  const style = computed<CSSProperties>(() => ({
    ...floating.floatingStyles.value,
    opacity: floating.isPositioned.value ? undefined : 0,
  }))

  /** The side the panel ended up on ('top' when it flipped above a bottom trigger). */
  const side = computed(() => floating.placement.value.split('-')[0] as 'top' | 'bottom' | 'left' | 'right')

  return { isOpen, open, close, toggle, closeOnEscape, update: floating.update, style, side }
}
