/**
 * Reading numbers and amounts typed into text fields. A field holds exactly what was typed; these
 * readers turn it into a number or say, in a message for under the field, why it is not one. They
 * never guess: "1e309", "-500" or "12abc" are refused, not rewritten.
 */

export interface NumberRule {
  /** Smallest accepted value. @default 0 */
  min?: number
  /** Largest accepted value. */
  max: number
  /** Digits allowed after the decimal separator; 0 for whole numbers. @default 0 */
  decimals?: number
}

export interface AmountRule {
  /** Smallest accepted amount in đồng. @default 0 */
  min?: number
  /** Largest accepted amount in đồng. */
  max: number
}

/** The field was empty (`value` null), held a number in range, or `error` says what is wrong. */
export type NumberReading = { value: number | null; error?: undefined } | { value?: undefined; error: string }

const NUMBER = new Intl.NumberFormat('vi-VN', { maximumFractionDigits: 6 })

export const NUMBER_MESSAGES = {
  notNumber: 'Vui lòng nhập một số hợp lệ',
  whole: 'Vui lòng nhập số nguyên',
  decimals: (decimals: number) => `Chỉ nhận tối đa ${decimals} chữ số sau dấu phẩy`,
  range: (min: number, max: number) => `Vui lòng nhập số từ ${NUMBER.format(min)} đến ${NUMBER.format(max)}`,
  notAmount: 'Số tiền không hợp lệ: chỉ nhập chữ số',
  negativeAmount: 'Số tiền không được âm',
  fractionalAmount: 'Số tiền phải là số đồng nguyên',
  amountRange: (min: number, max: number) => `Số tiền phải từ ${NUMBER.format(min)}đ đến ${NUMBER.format(max)}đ`,
} as const

const DECIMAL = /^([+-]?)(\d+)(?:[.,](\d+))?$/

function textOf(typed: string | number | null | undefined): string {
  if (typed === null || typed === undefined) return ''
  return String(typed).trim()
}

/**
 * A number typed with a dot or a comma as decimal separator ("4.5", "12,5"), within `rule`.
 * Exponents, signs where no negative value is allowed, spaces inside and words are refused.
 */
export function readNumberInput(typed: string | number | null | undefined, rule: NumberRule): NumberReading {
  const text = textOf(typed)
  if (text === '') return { value: null }
  const match = DECIMAL.exec(text)
  if (!match) return { error: NUMBER_MESSAGES.notNumber }
  const decimals = rule.decimals ?? 0
  const fraction = (match[3] ?? '').replace(/0+$/, '')
  if (fraction.length > decimals) return { error: decimals === 0 ? NUMBER_MESSAGES.whole : NUMBER_MESSAGES.decimals(decimals) }
  const parsed = Number(`${match[1]}${match[2]}.${match[3] ?? '0'}`)
  const value = parsed === 0 ? 0 : parsed
  const min = rule.min ?? 0
  if (!Number.isFinite(value) || value < min || value > rule.max) return { error: NUMBER_MESSAGES.range(min, rule.max) }
  return { value }
}

/**
 * An amount in whole đồng: bare digits, or digits grouped with dots or spaces ("1.500.000").
 * A sign, a fraction or any other character is refused with a message, never dropped.
 */
export function readAmountInput(typed: string | number | null | undefined, rule: AmountRule): NumberReading {
  const text = textOf(typed)
  if (text === '') return { value: null }
  if (/^-\s*\d/.test(text)) return { error: NUMBER_MESSAGES.negativeAmount }
  const grouped = /^\d{1,3}(?:[.\s]\d{3})+$/.test(text)
  if (!grouped && /^\d+[.,]\d+$/.test(text)) return { error: NUMBER_MESSAGES.fractionalAmount }
  if (!grouped && !/^\d+$/.test(text)) return { error: NUMBER_MESSAGES.notAmount }
  const value = Number(text.replace(/\D/g, ''))
  const min = rule.min ?? 0
  if (!Number.isSafeInteger(value) || value < min || value > rule.max) return { error: NUMBER_MESSAGES.amountRange(min, rule.max) }
  return { value }
}
