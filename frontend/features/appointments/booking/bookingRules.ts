import { isSameDay } from 'date-fns'
import { readAmountInput, readNumberInput } from '@ui'
import { formatAmount, workingHoursMessage, type WeekSchedule } from '../model'

/** The start of an appointment: the date with the hours and minutes of "HH:mm" (a missing part counts 0). */
export function startOf(date: Date, time: string): Date {
  const [hours = '', minutes = ''] = time.split(':')
  const start = new Date(date)
  start.setHours(Number(hours) || 0, Number(minutes) || 0, 0, 0)
  return start
}

/** "HH:mm" of a date. */
export function timeText(date: Date): string {
  return `${String(date.getHours()).padStart(2, '0')}:${String(date.getMinutes()).padStart(2, '0')}`
}

export const PAST_DATE_MESSAGE = 'Ngày hẹn không được là ngày trong quá khứ'
export const PAST_TIME_MESSAGE = 'Giờ hẹn đã qua, vui lòng chọn giờ khác'

export interface StartErrors {
  date?: string
  time?: string
}

/**
 * Why a start cannot be booked: a past day marks the date, a past time today marks the time,
 * and a time outside the working hours (closed day, lunch, opening hours) marks the time unless
 * it is already marked.
 */
export function startTimeErrors(start: Date, now: Date, schedule: WeekSchedule | null | undefined): StartErrors {
  const errors: StartErrors = {}
  if (start.getTime() < now.getTime()) {
    if (isSameDay(start, now)) errors.time = PAST_TIME_MESSAGE
    else errors.date = PAST_DATE_MESSAGE
  }
  if (!errors.time) {
    const outside = workingHoursMessage(start, schedule)
    if (outside) errors.time = outside
  }
  return errors
}

/** The start chosen in the edit popup, and whether it moves the appointment. */
export interface EditedStart {
  start: Date
  /** False while date and time still show the appointment's own start (to the minute). */
  moved: boolean
  errors: StartErrors
}

/**
 * The edit popup's start: checked (not in the past, inside the working hours) only when the user
 * moved it, so an appointment whose time has passed (a completed one, say) can still be re-noted
 * or re-priced where it is.
 */
export function editedStart(initial: Date, date: Date, time: string, now: Date, schedule: WeekSchedule | null | undefined): EditedStart {
  const start = startOf(date, time)
  const moved = start.getTime() !== startOf(initial, timeText(initial)).getTime()
  return { start, moved, errors: moved ? startTimeErrors(start, now, schedule) : {} }
}

export type AdjustmentMode = 'NONE' | 'SURCHARGE' | 'DISCOUNT'
export type AdjustmentKind = 'AMOUNT' | 'PERCENT'

/** Above this an adjustment is a typing mistake (one billion đồng). */
export const MAX_ADJUSTMENT = 1_000_000_000
/** A surcharge of more than ten times the price is a typing mistake. */
export const MAX_SURCHARGE_PERCENT = 1000

export const discountTooLarge = (selectedTotal: number): string =>
  `Giảm giá không được lớn hơn tổng tiền dịch vụ (${formatAmount(selectedTotal)})`

/**
 * Why the typed adjustment cannot be saved: a value that is not an amount or a percentage, or
 * a discount larger than the price of the selected services (the amount due would fall below
 * zero). An empty value is no adjustment and is fine.
 */
export function adjustmentValueError(mode: AdjustmentMode, kind: AdjustmentKind, valueText: string, selectedTotal: number): string | undefined {
  if (mode === 'NONE') return undefined
  if (kind === 'AMOUNT') {
    const amount = readAmountInput(valueText, { max: MAX_ADJUSTMENT })
    if (amount.error !== undefined) return amount.error
    if (mode === 'DISCOUNT' && (amount.value ?? 0) > selectedTotal) return discountTooLarge(selectedTotal)
    return undefined
  }
  const percent = readNumberInput(valueText, { max: mode === 'DISCOUNT' ? 100 : MAX_SURCHARGE_PERCENT, decimals: 2 })
  if (percent.error !== undefined) return mode === 'DISCOUNT' && /^\s*\d+([.,]\d+)?\s*$/.test(valueText) ? 'Giảm giá tối đa 100%' : percent.error
  return undefined
}

/**
 * The signed price adjustment: 0 without a mode or for a value that is not a positive number;
 * a percentage of the selected total rounded to whole đồng (halves up); negative for a discount.
 */
export function adjustmentAmount(mode: AdjustmentMode, kind: AdjustmentKind, valueText: string, selectedTotal: number): number {
  if (mode === 'NONE') return 0
  const reading = kind === 'PERCENT' ? readNumberInput(valueText, { max: MAX_SURCHARGE_PERCENT, decimals: 2 }) : readAmountInput(valueText, { max: MAX_ADJUSTMENT })
  const value = reading.value ?? 0
  if (value <= 0) return 0
  const amount = kind === 'PERCENT' ? Math.round((selectedTotal * value) / 100) : Math.round(value)
  return mode === 'DISCOUNT' ? -amount : amount
}

/** What an amount due becomes with an adjustment: never below zero. */
export function adjustedTotal(selectedTotal: number, adjustment: number): number {
  return Math.max(0, selectedTotal + adjustment)
}

/** Mode and value text that show an existing signed adjustment. */
export function adjustmentFields(initial: number): { mode: AdjustmentMode; value: string } {
  if (initial > 0) return { mode: 'SURCHARGE', value: String(initial) }
  if (initial < 0) return { mode: 'DISCOUNT', value: String(-initial) }
  return { mode: 'NONE', value: '' }
}

function sameSet(a: readonly string[], b: readonly string[]): boolean {
  const left = new Set(a)
  const right = new Set(b)
  return left.size === right.size && [...left].every((id) => right.has(id))
}

export interface EditState {
  isOwner: boolean
  status: string
  initialStatus: string
  serviceIds: readonly string[]
  initialServiceIds: readonly string[]
  adjustment: number
  initialAdjustment: number
}

export interface EditRules {
  /** Services, status and price cannot change: a completed, paid appointment and a user who is not the owner. */
  locked: boolean
  /** The adjustment to send, when it differs from the one the appointment had. */
  changedAdjustment: number | undefined
  completedChange: boolean
  reasonRequired: boolean
}

export function editRules(state: EditState): EditRules {
  const completed = state.initialStatus === 'COMPLETED'
  const changedAdjustment = state.adjustment !== state.initialAdjustment ? state.adjustment : undefined
  const completedChange =
    completed &&
    (!sameSet(state.serviceIds, state.initialServiceIds) || state.status !== state.initialStatus || changedAdjustment !== undefined)
  return {
    locked: completed && !state.isOwner,
    changedAdjustment,
    completedChange,
    reasonRequired: (state.isOwner && completedChange) || (state.adjustment !== 0 && changedAdjustment !== undefined),
  }
}
