import { businessHours, calendarTimeBounds, type BusinessHoursRange, type WeekSchedule } from '../model'
import type { CalendarMode } from './boardQuery'

/** The settings of the calendar that follow from the clinic's hours and the board's mode. */
export interface CalendarSettings {
  initialView: 'timeGridWeek' | 'timeGridDay'
  slotMinTime: string
  slotMaxTime: string
  scrollTime: string
  businessHours: BusinessHoursRange[] | false
  /** Selection stays inside business hours when the clinic has any. */
  selectConstraint: 'businessHours' | undefined
}

export function viewName(mode: CalendarMode): CalendarSettings['initialView'] {
  return mode === 'week' ? 'timeGridWeek' : 'timeGridDay'
}

export function calendarSettings(
  mode: CalendarMode,
  workingHoursStart: string | null | undefined,
  workingHoursEnd: string | null | undefined,
  schedule: WeekSchedule | null | undefined,
): CalendarSettings {
  const bounds = calendarTimeBounds(workingHoursStart, workingHoursEnd)
  const ranges = businessHours(schedule)
  return {
    initialView: viewName(mode),
    slotMinTime: bounds.slotMinTime,
    slotMaxTime: bounds.slotMaxTime,
    scrollTime: bounds.slotMinTime,
    businessHours: ranges.length > 0 ? ranges : false,
    selectConstraint: ranges.length > 0 ? 'businessHours' : undefined,
  }
}

/** Slot labels and event times: two-digit hours and minutes on the 24-hour clock. */
export const CLOCK_FORMAT = { hour: '2-digit', minute: '2-digit', hour12: false } as const
