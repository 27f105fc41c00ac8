import { ref, type Ref } from 'vue'
import { pasteCutMessage, pasteExceeds } from '../utils/textLimits'

export interface LengthLimitOptions {
  /** The field's limit; no notice without one. */
  limit: () => number | undefined
}

/**
 * The notice of a field with a `maxlength`: the browser cuts a long paste silently, so the field
 * says so until the next edit that fits.
 */
export function useLengthLimit(options: LengthLimitOptions): { notice: Ref<string>; onPaste: (event: ClipboardEvent) => void; onInput: (event: Event) => void } {
  const notice = ref('')

  function onPaste(event: ClipboardEvent): void {
    const limit = options.limit()
    const element = event.target as HTMLInputElement | HTMLTextAreaElement | null
    if (!limit || !element) return
    const pasted = event.clipboardData?.getData('text') ?? ''
    const start = element.selectionStart ?? element.value.length
    const end = element.selectionEnd ?? start
    notice.value = pasteExceeds(element.value, start, end, pasted, limit) ? pasteCutMessage(limit) : ''
  }

  function onInput(event: Event): void {
    const limit = options.limit()
    const element = event.target as HTMLInputElement | HTMLTextAreaElement | null
    if (notice.value !== '' && element && (!limit || element.value.length < limit)) notice.value = ''
  }

  return { notice, onPaste, onInput }
}
