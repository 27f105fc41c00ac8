import { computed, nextTick, onScopeDispose, ref, type Ref } from 'vue'
import { placePanel, type PanelPlacement } from '../utils/panelPlacement'

export interface FloatingPanelOptions {
  /** Element that contains the trigger (clicks inside it do not count as outside). */
  root: Ref<HTMLElement | null>
  /** The trigger button; focus returns to it when the panel closes from the keyboard. */
  trigger: Ref<HTMLElement | null>
  panel: Ref<HTMLElement | null>
  /** Height assumed before the first measure (280 px; 360 px for the date picker). */
  fallbackHeight?: number
  /** Fixed panel width in px, or undefined to follow the trigger. */
  panelWidth?: number
  /** Called after the panel has opened and rendered. */
  onOpened?: () => void
}

/**
 * Open state and fixed placement of a panel drawn on the page's top layer:
 * outside clicks close it, scrolls and resizes re-place it, and every listener
 * goes away when it closes or the owner is removed.
 */
export function useFloatingPanel(options: FloatingPanelOptions) {
  const isOpen = ref(false)
  const placement = ref<PanelPlacement>({ top: 0, left: 0, width: options.panelWidth ?? 160, openAbove: false })
  const measured = ref<number | undefined>(undefined)

  function update(): void {
    const trigger = options.trigger.value
    if (!trigger) return
    const rect = trigger.getBoundingClientRect()
    const height = options.panel.value?.offsetHeight
    measured.value = height && height > 0 ? height : measured.value
    placement.value = placePanel({
      trigger: { top: rect.top, bottom: rect.bottom, left: rect.left, width: rect.width },
      panelHeight: measured.value,
      fallbackHeight: options.fallbackHeight ?? 280,
      viewportWidth: window.innerWidth,
      viewportHeight: window.innerHeight,
      panelWidth: options.panelWidth,
    })
  }

  function onPointerDown(event: Event): void {
    const target = event.target as Node | null
    if (!target) return
    if (options.root.value?.contains(target) || options.panel.value?.contains(target)) return
    close()
  }

  function addListeners(): void {
    document.addEventListener('pointerdown', onPointerDown, true)
    window.addEventListener('scroll', update, true)
    window.addEventListener('resize', update)
  }

  function removeListeners(): void {
    document.removeEventListener('pointerdown', onPointerDown, true)
    window.removeEventListener('scroll', update, true)
    window.removeEventListener('resize', update)
  }

  async function open(): Promise<void> {
    if (isOpen.value) return
    isOpen.value = true
    update()
    addListeners()
    await nextTick()
    update()
    options.onOpened?.()
  }

  function close(returnFocus = false): void {
    if (!isOpen.value) return
    isOpen.value = false
    removeListeners()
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

  onScopeDispose(removeListeners)

  const style = computed(() => ({
    position: 'fixed' as const,
    top: `${placement.value.top}px`,
    left: `${placement.value.left}px`,
    width: `${placement.value.width}px`,
  }))

  return { isOpen, open, close, toggle, closeOnEscape, update, style, placement }
}

let nextId = 0
/** Unique element id for aria wiring. */
export function useUid(prefix: string): string {
  nextId += 1
  return `${prefix}-${nextId}`
}
