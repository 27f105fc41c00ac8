import { readWeekSchedule, type DaySchedule } from '@features/appointments'

export type EditableDay = DaySchedule

/** Monday to Saturday 08:00–17:00 without lunch; Sunday closed (its times kept). */
export function defaultWeek(): EditableDay[] {
  return [1, 2, 3, 4, 5, 6, 7].map((dayOfWeek) => ({
    dayOfWeek,
    isClosed: dayOfWeek === 7,
    openTime: '08:00',
    closeTime: '17:00',
    lunchStart: null,
    lunchEnd: null,
  }))
}

/** The week of a profile's schedule: only a list of exactly seven entries is taken, else undefined. */
export function weekFromSchedule(schedule: unknown): EditableDay[] | undefined {
  if (!Array.isArray(schedule) || schedule.length !== 7) return undefined
  const days = readWeekSchedule(schedule)
  return defaultWeek().map((fallback) => {
    const day = days.find((entry) => entry.dayOfWeek === fallback.dayOfWeek)
    return day ? { ...day } : fallback
  })
}

export function withOpen(day: EditableDay, open: boolean): EditableDay {
  if (!open) return { ...day, isClosed: true, openTime: null, closeTime: null }
  return { ...day, isClosed: false, openTime: day.openTime || '08:00', closeTime: day.closeTime || '17:00' }
}

export function withLunch(day: EditableDay, lunch: boolean): EditableDay {
  if (!lunch) return { ...day, lunchStart: null, lunchEnd: null }
  return { ...day, lunchStart: day.lunchStart || '12:00', lunchEnd: day.lunchEnd || '13:00' }
}

export const hasLunch = (day: EditableDay): boolean => !!day.lunchStart && !!day.lunchEnd

/** Monday's whole day copied to Tuesday–Friday, each keeping its own day number. */
export function copyMondayToWeekdays(week: readonly EditableDay[]): EditableDay[] {
  const monday = week.find((day) => day.dayOfWeek === 1)
  if (!monday) return [...week]
  return week.map((day) => (day.dayOfWeek >= 2 && day.dayOfWeek <= 5 ? { ...monday, dayOfWeek: day.dayOfWeek } : day))
}
