/**
 * Currency mask of a text field: while the text is an amount (digits, grouped or not) the model
 * holds bare digits and the field shows "vi-VN" grouping. Any other text ("-500", "1e309",
 * "12,5") is kept exactly as typed, in the field and in the model, so that the screen refuses it
 * with a message instead of the mask rewriting it into another amount.
 */
const GROUPING = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 0, useGrouping: true })

function digitsOf(text: string): string {
  return text.replace(/\D/g, '')
}

/** True for text the mask may group: digits with grouping dots or spaces, or nothing at all. */
export function isMaskable(text: string): boolean {
  return /^[\d.\s]*$/.test(text)
}

/** Text shown in the field for a model value: 1.500.000 style for digits, else the value as it is. */
export function formatCurrencyDisplay(value: string | number | null | undefined): string {
  const text = value == null ? '' : String(value)
  if (!isMaskable(text)) return text
  const digits = digitsOf(text)
  if (digits === '') return ''
  return GROUPING.format(BigInt(digits))
}

/** Model value for typed text: bare digits without leading zeros ("0050" → "50"), or the text as typed when it is no amount. */
export function parseCurrencyInput(typed: string): string {
  if (!isMaskable(typed)) return typed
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
  if (!isMaskable(typed)) return { value: typed, display: typed, caret }
  const value = parseCurrencyInput(typed)
  const display = formatCurrencyDisplay(value)
  const typedDigits = digitsOf(typed)
  const droppedZeros = typedDigits.length - value.length
  const before = Math.max(0, digitsBeforeCaret(typed, caret) - droppedZeros)
  return { value, display, caret: caretAfterDigits(display, before) }
}
