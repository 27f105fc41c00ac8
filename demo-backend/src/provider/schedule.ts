import { HttpError } from '../http-errors.ts'
import type { DaySchedule } from '../seed/index.ts'

/**
 * The clinic's week and the rules bookings must follow. Times are the clinic's local
 * wall-clock times ("HH:mm"); this backend runs in the clinic's time zone, as the seed does.
 */

const HHMM = /^([01]\d|2[0-3]):([0-5]\d)(:[0-5]\d)?$/

function minutesOf(time: string | null): number | undefined {
  if (time === null) return undefined
  const match = HHMM.exec(time)
  return match === null ? undefined : Number(match[1]) * 60 + Number(match[2])
}

const DAY_LABELS = ['Thứ Hai', 'Thứ Ba', 'Thứ Tư', 'Thứ Năm', 'Thứ Sáu', 'Thứ Bảy', 'Chủ Nhật'] as const

function dayLabel(day: number): string {
  return DAY_LABELS[day - 1] ?? `ngày ${day}`
}

function timeField(entry: Record<string, unknown>, name: string, day: number): string | null {
  const value = entry[name]
  if (value === undefined || value === null || value === '') return null
  if (typeof value !== 'string' || minutesOf(value) === undefined) {
    throw new HttpError(400, `${dayLabel(day)}: ${name} phải có dạng HH:mm.`)
  }
  return value.slice(0, 5)
}

/** The week of a working-hours update: seven days, Monday to Sunday, each consistent. */
export function parseWeek(body: unknown): DaySchedule[] {
  if (!Array.isArray(body) || body.length !== 7) {
    throw new HttpError(400, 'Giờ làm việc phải gồm đúng 7 ngày, từ Thứ Hai đến Chủ Nhật.')
  }
  const week = body.map((raw: unknown): DaySchedule => {
    const entry = typeof raw === 'object' && raw !== null ? (raw as Record<string, unknown>) : {}
    const day = entry.dayOfWeek
    if (typeof day !== 'number' || !Number.isInteger(day) || day < 1 || day > 7) {
      throw new HttpError(400, 'Mỗi ngày phải có dayOfWeek từ 1 (Thứ Hai) đến 7 (Chủ Nhật).')
    }
    const isClosed = entry.isClosed === true
    const openTime = timeField(entry, 'openTime', day)
    const closeTime = timeField(entry, 'closeTime', day)
    const lunchStart = timeField(entry, 'lunchStart', day)
    const lunchEnd = timeField(entry, 'lunchEnd', day)
    if (isClosed) return { dayOfWeek: day, isClosed, openTime, closeTime, lunchStart: null, lunchEnd: null }
    const open = minutesOf(openTime)
    const close = minutesOf(closeTime)
    if (open === undefined || close === undefined) throw new HttpError(400, `${dayLabel(day)}: thiếu giờ mở cửa hoặc giờ đóng cửa.`)
    if (close <= open) throw new HttpError(400, `${dayLabel(day)}: giờ đóng cửa phải sau giờ mở cửa.`)
    if ((lunchStart === null) !== (lunchEnd === null)) throw new HttpError(400, `${dayLabel(day)}: giờ nghỉ trưa phải có cả giờ bắt đầu và giờ kết thúc.`)
    const start = minutesOf(lunchStart)
    const end = minutesOf(lunchEnd)
    if (start !== undefined && end !== undefined && (end <= start || start < open || end > close)) {
      throw new HttpError(400, `${dayLabel(day)}: giờ nghỉ trưa phải nằm trong giờ làm việc và kết thúc sau khi bắt đầu.`)
    }
    return { dayOfWeek: day, isClosed, openTime, closeTime, lunchStart, lunchEnd }
  })
  const days = new Set(week.map((day) => day.dayOfWeek))
  if (days.size !== 7) throw new HttpError(400, 'Mỗi ngày trong tuần chỉ được xuất hiện một lần.')
  return week.sort((a, b) => a.dayOfWeek - b.dayOfWeek)
}

/** Earliest opening and latest closing over the open days; null when every day is closed. */
export function weekBounds(week: readonly DaySchedule[]): { workingHoursStart: string | null; workingHoursEnd: string | null } {
  const open = week.filter((day) => !day.isClosed && day.openTime !== null && day.closeTime !== null)
  if (open.length === 0) return { workingHoursStart: null, workingHoursEnd: null }
  const starts = open.map((day) => day.openTime as string).sort()
  const ends = open.map((day) => day.closeTime as string).sort()
  return { workingHoursStart: starts[0] ?? null, workingHoursEnd: ends[ends.length - 1] ?? null }
}

/**
 * Why a start time lies outside the clinic's week, or undefined when it is inside. A day the week
 * does not describe allows every time; closing time itself is inside, the lunch break includes
 * its start and excludes its end.
 */
export function outsideHoursReason(start: Date, week: readonly DaySchedule[]): string | undefined {
  const isoDay = ((start.getDay() + 6) % 7) + 1
  const day = week.find((entry) => entry.dayOfWeek === isoDay)
  if (day === undefined) return undefined
  if (day.isClosed) return `Phòng khám đóng cửa vào ${dayLabel(isoDay)}, vui lòng chọn ngày khác`
  const open = minutesOf(day.openTime)
  const close = minutesOf(day.closeTime)
  if (open === undefined || close === undefined) return undefined
  const t = start.getHours() * 60 + start.getMinutes()
  if (t < open || t > close) {
    return `Vui lòng chọn giờ trong khung giờ làm việc của phòng khám (${day.openTime} - ${day.closeTime})`
  }
  const lunchStart = minutesOf(day.lunchStart)
  const lunchEnd = minutesOf(day.lunchEnd)
  if (lunchStart !== undefined && lunchEnd !== undefined && lunchStart <= t && t < lunchEnd) {
    return `Phòng khám nghỉ trưa từ ${day.lunchStart} đến ${day.lunchEnd}, vui lòng chọn giờ khác`
  }
  return undefined
}
