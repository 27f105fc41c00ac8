/**
 * Seeded times are placed on local calendar days relative to the moment of
 * seeding, so the sample clinic always has appointments today, last week and
 * in the coming weeks.
 */
export interface SeedClock {
  now: Date
  /** The instant at local time `hhmm` ("08:30") on the day `dayOffset` days from today. */
  at(dayOffset: number, hhmm: string): string
  /** The instant `hours` hours from now (negative: in the past). */
  hoursFromNow(hours: number): string
  daysFromNow(days: number): string
}

export function seedClock(now: Date): SeedClock {
  const at = (dayOffset: number, hhmm: string): string => {
    const [hours, minutes] = hhmm.split(':').map(Number)
    const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + dayOffset, hours ?? 0, minutes ?? 0, 0, 0)
    return day.toISOString()
  }
  return {
    now,
    at,
    hoursFromNow: (hours) => new Date(now.getTime() + hours * 3600_000).toISOString(),
    daysFromNow: (days) => new Date(now.getTime() + days * 24 * 3600_000).toISOString(),
  }
}

/**
 * `dayOffset` moved off a Sunday (the sample clinics rest then): past days move
 * one day back, future days one day forward; today stays today.
 */
export function avoidSunday(now: Date, dayOffset: number): number {
  if (dayOffset === 0) return 0
  const day = new Date(now.getFullYear(), now.getMonth(), now.getDate() + dayOffset)
  if (day.getDay() !== 0) return dayOffset
  return dayOffset < 0 ? dayOffset - 1 : dayOffset + 1
}
