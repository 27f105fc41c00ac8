import { HttpError } from '../http-errors.ts'

/**
 * Readers for the fields of a JSON body that write endpoints share. Each one
 * answers 400 with a message a person can act on; `message` overrides the
 * default text where the screen already words the rule.
 */

/** Amounts in VND above this are typing mistakes, not prices. */
export const MAX_AMOUNT_VND = 1_000_000_000

/** Quantities of stock above this are typing mistakes. */
export const MAX_QUANTITY = 1_000_000

export interface NumberRule {
  /** Smallest accepted value. */
  min?: number
  /** The value must be greater than this. */
  above?: number
  max?: number
  integer?: boolean
  /** The text of a refusal of this field (a value that is no number, too small or not whole). */
  message?: string
  /** The text of a refusal of a value above `max`; `message` when not given. */
  tooLargeMessage?: string
}

function checkNumber(name: string, value: unknown, rule: NumberRule): number {
  const refuse = (detail: string, message = rule.message): never => {
    throw new HttpError(400, message === undefined ? `Trường ${name} ${detail}.` : `${message} (${name}).`)
  }
  if (typeof value !== 'number' || !Number.isFinite(value)) return refuse('phải là một số')
  if (rule.integer === true && !Number.isInteger(value)) refuse('phải là số nguyên')
  if (rule.above !== undefined && !(value > rule.above)) refuse(`phải lớn hơn ${rule.above}`)
  if (rule.min !== undefined && value < rule.min) refuse(`không được nhỏ hơn ${rule.min}`)
  if (rule.max !== undefined && value > rule.max) {
    refuse(`không được lớn hơn ${rule.max.toLocaleString('vi-VN')}`, rule.tooLargeMessage ?? rule.message)
  }
  return value
}

export function requiredNumber(body: Record<string, unknown>, name: string, rule: NumberRule = {}): number {
  return checkNumber(name, body[name], rule)
}

/** `undefined` when the field is absent or null. */
export function optionalNumber(body: Record<string, unknown>, name: string, rule: NumberRule = {}): number | undefined {
  const value = body[name]
  if (value === undefined || value === null) return undefined
  return checkNumber(name, value, rule)
}

export function optionalBoolean(body: Record<string, unknown>, name: string): boolean | undefined {
  const value = body[name]
  if (value === undefined || value === null) return undefined
  if (typeof value !== 'boolean') throw new HttpError(400, `Trường ${name} phải là true hoặc false.`)
  return value
}

/** A text field, trimmed; `undefined` when absent, null or blank. */
export function optionalTrimmed(body: Record<string, unknown>, name: string, maxLength: number): string | undefined {
  const value = body[name]
  if (value === undefined || value === null) return undefined
  if (typeof value !== 'string') throw new HttpError(400, `Trường ${name} phải là chuỗi.`)
  const trimmed = value.trim()
  if (trimmed.length > maxLength) throw new HttpError(400, `Trường ${name} dài quá ${maxLength} ký tự.`)
  return trimmed === '' ? undefined : trimmed
}

/** A text field that must hold something after trimming; `message` is the refusal of a missing value. */
export function requiredTrimmed(body: Record<string, unknown>, name: string, maxLength: number, message: string): string {
  const value = optionalTrimmed(body, name, maxLength)
  if (value === undefined) throw new HttpError(400, `${message} (${name}).`)
  return value
}

/** One of `allowed`; `undefined` when absent or null. */
export function optionalChoice<T extends string>(body: Record<string, unknown>, name: string, allowed: readonly T[]): T | undefined {
  const value = body[name]
  if (value === undefined || value === null) return undefined
  if (typeof value !== 'string' || !(allowed as readonly string[]).includes(value)) {
    throw new HttpError(400, `Trường ${name} phải là một trong ${allowed.join(', ')}, không phải ${JSON.stringify(value)}.`)
  }
  return value as T
}
