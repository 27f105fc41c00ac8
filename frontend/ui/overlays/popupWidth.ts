/** Greatest width of the popup box by `maxWidth`; unknown values get 48 rem. */
const WIDTHS: Record<string, string> = {
  sm: 'max-w-[28rem]',
  md: 'max-w-[32rem]',
  lg: 'max-w-[36rem]',
  xl: 'max-w-[42rem]',
  '2xl': 'max-w-[48rem]',
  '3xl': 'max-w-[56rem]',
  '4xl': 'max-w-[64rem]',
  '5xl': 'max-w-[72rem]',
}

export function popupWidthClass(maxWidth: string | undefined): string {
  return WIDTHS[maxWidth ?? '4xl'] ?? 'max-w-[48rem]'
}

const FOCUSABLE =
  'a[href], button:not([disabled]), input:not([disabled]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])'

export function focusableIn(container: HTMLElement): HTMLElement[] {
  return Array.from(container.querySelectorAll<HTMLElement>(FOCUSABLE)).filter((element) => !element.hasAttribute('inert'))
}

/** Keeps Tab and Shift+Tab inside `container`. */
export function trapTab(event: KeyboardEvent, container: HTMLElement): void {
  if (event.key !== 'Tab') return
  const items = focusableIn(container)
  const first = items[0]
  const last = items[items.length - 1]
  if (!first || !last) {
    event.preventDefault()
    container.focus()
    return
  }
  const active = document.activeElement
  if (event.shiftKey && (active === first || !container.contains(active))) {
    event.preventDefault()
    last.focus()
  } else if (!event.shiftKey && (active === last || !container.contains(active))) {
    event.preventDefault()
    first.focus()
  }
}
