import { createFocusTrap, type FocusTrap } from 'focus-trap'
import { nextTick, onScopeDispose, toValue, watch, type MaybeRefOrGetter, type Ref } from 'vue'

export interface ModalFocusOptions {
  /** The element focus is kept in while `active` (the dialog box). */
  container: Ref<HTMLElement | null>
  /** The modal is shown. */
  active: MaybeRefOrGetter<boolean>
  /** What takes the focus when the modal opens. @default the first tabbable element, else the container */
  initialFocus?: () => HTMLElement | SVGElement | null | undefined
}

/**
 * Keeps the keyboard focus inside a modal while it is shown, with focus-trap:
 * Tab and Shift+Tab cycle through everything tabbable in it (editable regions
 * included), a focus that escapes is brought back, and the element that had
 * the focus before gets it back when the modal closes. Clicks outside pass
 * through, so the backdrop can close the modal; Escape is left to the modal.
 */
export function useModalFocus(options: ModalFocusOptions) {
  let trap: FocusTrap | null = null

  function release(): void {
    const current = trap
    trap = null
    current?.deactivate({ returnFocus: true })
  }

  async function engage(): Promise<void> {
    await nextTick()
    const container = options.container.value
    if (!container || trap || !toValue(options.active)) return
    trap = createFocusTrap(container, {
      initialFocus: options.initialFocus ? () => options.initialFocus?.() ?? undefined : undefined,
      fallbackFocus: container,
      escapeDeactivates: false,
      delayInitialFocus: false,
      allowOutsideClick: true,
      returnFocusOnDeactivate: true,
      preventScroll: true,
      // The browser's own visibility check (Element.checkVisibility).
      tabbableOptions: { displayCheck: 'full-native' },
    })
    trap.activate()
  }

  watch(
    () => toValue(options.active),
    (active) => {
      if (active) void engage()
      else release()
    },
    { immediate: true },
  )
  onScopeDispose(release)
}
