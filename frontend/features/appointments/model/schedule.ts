import { getISODay } from 'date-fns'
import * as v from 'valibot'

/** One day of the clinic's weekly working hours. Times are "HH:mm" (the backend may add ":ss"). */
export const dayScheduleSchema = v.object({
  /** 1 Monday … 7 Sunday. */
  dayOfWeek: v.pipe(v.number(), v.integer(), v.minValue(1), v.maxValue(7)),
  isClosed: v.nullish(v.boolean()),
  openTime: v.nullish(v.string()),
  closeTime: v.nullish(v.string()),
  lunchStart: v.nullish(v.string()),
  lunchEnd: v.nullish(v.string()),
})
export type DaySchedule = v.InferOutput<typeof dayScheduleSchema>

/** The week as the provider profile carries it (`workingHoursSchedule`): up to seven days, one per day at most. */
export type WeekSchedule = readonly DaySchedule[]

/**
 * The week from a provider profile's `workingHoursSchedule`. Missing means no restriction (an empty
 * list); entries that cannot be read are left out, the readable ones kept.
 */
export function readWeekSchedule(value: unknown): DaySchedule[] {
  if (!Array.isArray(value)) return []
  return value.flatMap((entry) => {
    const result = v.safeParse(dayScheduleSchema, entry)
    return result.success ? [result.output] : []
  })
}

const DIGITS = /^\d+$/

/** Minutes after midnight of "HH:mm" or "HH:mm:ss" (seconds ignored); undefined when empty or unreadable. */
export function toMinutesOfDay(time: string | null | undefined): number | undefined {
  if (!time) return undefined
  const [hours, minutes] = time.split(':').map((part) => part.trim())
  if (hours === undefined || minutes === undefined || !DIGITS.test(hours) || !DIGITS.test(minutes)) return undefined
  return Number(hours) * 60 + Number(minutes)
}

/** The date's weekday, 1 (Monday) to 7 (Sunday). */
export function isoDayOfWeek(date: Date): number {
  return getISODay(date)
}

const DAY_LABELS = ['Thứ Hai', 'Thứ Ba', 'Thứ Tư', 'Thứ Năm', 'Thứ Sáu', 'Thứ Bảy', 'Chủ Nhật'] as const

/** 1 "Thứ Hai" … 7 "Chủ Nhật"; any other number gives "". */
export function dayOfWeekLabel(day: number): string {
  return Number.isInteger(day) && day >= 1 && day <= 7 ? (DAY_LABELS[day - 1] as string) : ''
}

/** The entry for the date's weekday, or undefined when the schedule is missing, empty or has none. */
export function getScheduleForDate(date: Date, schedule: WeekSchedule | null | undefined): DaySchedule | undefined {
  if (!schedule || schedule.length === 0) return undefined
  const day = isoDayOfWeek(date)
  return schedule.find((entry) => entry.dayOfWeek === day)
}

function minuteOfDay(date: Date): number {
  return date.getHours() * 60 + date.getMinutes()
}

/** The lunch break as [start, end) minutes, when both of its times are readable. */
function lunchBreak(day: DaySchedule): { start: number; end: number } | undefined {
  const start = toMinutesOfDay(day.lunchStart)
  const end = toMinutesOfDay(day.lunchEnd)
  return start === undefined || end === undefined ? undefined : { start, end }
}

/**
 * Whether staff may book at this local date-time. No schedule, no entry for the day, or an
 * unreadable opening or closing time allow every time. Closing time itself is inside; the lunch
 * break includes its start and excludes its end.
 */
export function isWithinWorkingHours(dateTime: Date, schedule: WeekSchedule | null | undefined): boolean {
  const day = getScheduleForDate(dateTime, schedule)
  if (!day) return true
  if (day.isClosed) return false
  const open = toMinutesOfDay(day.openTime)
  const close = toMinutesOfDay(day.closeTime)
  if (open === undefined || close === undefined) return true
  const t = minuteOfDay(dateTime)
  if (t < open || t > close) return false
  const lunch = lunchBreak(day)
  if (lunch && lunch.start <= t && t < lunch.end) return false
  return true
}

export type DayScheduleField = 'closeTime' | 'lunchStart' | 'lunchEnd'
export type DayScheduleErrors = Partial<Record<DayScheduleField, string>>

export const SCHEDULE_MESSAGES = {
  closeBeforeOpen: 'Giờ đóng cửa phải sau giờ mở cửa',
  lunchStartMissing: 'Vui lòng chọn giờ bắt đầu nghỉ trưa',
  lunchEndMissing: 'Vui lòng chọn giờ kết thúc nghỉ trưa',
  lunchEndBeforeStart: 'Giờ kết thúc nghỉ trưa phải sau giờ bắt đầu',
  lunchOutsideHours: 'Giờ nghỉ trưa phải nằm trong khung giờ làm việc',
} as const

/** Field errors of one day of the working-hours editor; empty when the day is valid. */
export function validateDaySchedule(day: DaySchedule): DayScheduleErrors {
  const errors: DayScheduleErrors = {}
  if (day.isClosed) return errors
  const open = toMinutesOfDay(day.openTime)
  const close = toMinutesOfDay(day.closeTime)
  const hoursKnown = open !== undefined && close !== undefined
  if (hoursKnown && close <= open) errors.closeTime = SCHEDULE_MESSAGES.closeBeforeOpen

  if (day.lunchStart || day.lunchEnd) {
    const lunchStart = toMinutesOfDay(day.lunchStart)
    const lunchEnd = toMinutesOfDay(day.lunchEnd)
    if (lunchStart === undefined) errors.lunchStart = SCHEDULE_MESSAGES.lunchStartMissing
    else if (lunchEnd === undefined) errors.lunchEnd = SCHEDULE_MESSAGES.lunchEndMissing
    else if (lunchEnd <= lunchStart) errors.lunchEnd = SCHEDULE_MESSAGES.lunchEndBeforeStart
    else if (!errors.closeTime && hoursKnown && (lunchStart < open || lunchEnd > close)) {
      errors.lunchStart = SCHEDULE_MESSAGES.lunchOutsideHours
    }
  }
  return errors
}

/** True when no day of the week has an error. */
export function isScheduleValid(schedule: WeekSchedule): boolean {
  return schedule.every((day) => Object.keys(validateDaySchedule(day)).length === 0)
}

/** The calendar's warning for a slot outside the working hours. */
export const OUTSIDE_WORKING_HOURS_WARNING = 'Khung giờ này ngoài giờ làm việc của phòng khám'

const hhmm = (time: string | null | undefined): string => (time ?? '').slice(0, 5)

/**
 * Why a start time is refused by the booking and editing popups, or undefined when it lies inside
 * the working hours: the closed day, the lunch break, or the day's opening hours.
 */
export function workingHoursMessage(start: Date, schedule: WeekSchedule | null | undefined): string | undefined {
  if (isWithinWorkingHours(start, schedule)) return undefined
  const day = getScheduleForDate(start, schedule)
  if (!day) return undefined
  if (day.isClosed) return `Phòng khám đóng cửa vào ${dayOfWeekLabel(day.dayOfWeek)}, vui lòng chọn ngày khác`
  const lunch = lunchBreak(day)
  const t = minuteOfDay(start)
  if (lunch && lunch.start <= t && t < lunch.end) {
    return `Phòng khám nghỉ trưa từ ${hhmm(day.lunchStart)} đến ${hhmm(day.lunchEnd)}, vui lòng chọn giờ khác`
  }
  return `Vui lòng chọn giờ trong khung giờ làm việc của phòng khám (${hhmm(day.openTime)} - ${hhmm(day.closeTime)})`
}
