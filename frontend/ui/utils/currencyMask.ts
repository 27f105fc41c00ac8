/** Currency mask of a text field: the model holds bare digits, the field shows "vi-VN" grouping. */
const GROUPING = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0, useGrouping: true })

function digitsOf(text: string): string {
  return text.replace(/\D/g, '')
}

/** Text shown in the field for a model value: "" when it holds no digit, else 1.500.000 style. */
export function formatCurrencyDisplay(value: string | number | null | undefined): string {
  const digits = digitsOf(value == null ? '' : String(value))
  if (digits === '') return ''
  return GROUPING.format(BigInt(digits))
}

/** Model value for typed text: every non-digit dropped, leading zeros removed ("0050" → "50"). */
export function parseCurrencyInput(typed: string): string {
  const digits = digitsOf(typed)
  if (digits === '') return ''
  return BigInt(digits).toString()
}

/** Number of digits to the left of `caret` in `text`. */
export function digitsBeforeCaret(text: string, caret: number): number {
  return digitsOf(text.slice(0, Math.max(0, caret))).length
}

/** Caret index right after the `digitCount`-th digit of `formatted` (0 when digitCount is 0). */
export function caretAfterDigits(formatted: string, digitCount: number): number {
  if (digitCount <= 0) return 0
  let seen = 0
  for (let index = 0; index < formatted.length; index += 1) {
    if (/\d/.test(formatted.charAt(index))) {
      seen += 1
      if (seen === digitCount) return index + 1
    }
  }
  return formatted.length
}

export interface CurrencyEdit {
  /** Value for `update:modelValue`. */
  value: string
  /** Text the field shows after the edit. */
  display: string
  /** Caret position in `display`. */
  caret: number
}

/**
 * One keystroke through the mask. Leading zeros that are dropped are not
 * counted in the caret position, so the caret stays on the digit the user typed next to.
 */
export function applyCurrencyEdit(typed: string, caret: number): CurrencyEdit {
  const value = parseCurrencyInput(typed)
  const display = formatCurrencyDisplay(value)
  const typedDigits = digitsOf(typed)
  const droppedZeros = typedDigits.length - value.length
  const before = Math.max(0, digitsBeforeCaret(typed, caret) - droppedZeros)
  return { value, display, caret: caretAfterDigits(display, before) }
}
