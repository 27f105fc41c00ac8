/** Hour/minute columns of the time picker. */
export const HOURS: readonly string[] = Array.from({ length: 24 }, (_, i) => String(i).padStart(2, '0'))
export const MINUTES: readonly string[] = Array.from({ length: 60 }, (_, i) => String(i).padStart(2, '0'))

export interface TimeParts {
  hour: string
  minute: string
}

const DEFAULT_TIME: TimeParts = { hour: '08', minute: '00' }

/** Parts of an "HH:mm" value; "08:00" when the value is empty, incomplete or out of bounds. */
export function parseTimeValue(value: string | null | undefined): TimeParts {
  const match = /^(\d{2}):(\d{2})$/.exec((value ?? '').trim())
  if (!match) return { ...DEFAULT_TIME }
  const hour = match[1] ?? ''
  const minute = match[2] ?? ''
  if (!HOURS.includes(hour) || !MINUTES.includes(minute)) return { ...DEFAULT_TIME }
  return { hour, minute }
}

export function formatTimeValue(parts: TimeParts): string {
  return `${parts.hour.padStart(2, '0')}:${parts.minute.padStart(2, '0')}`
}

/** Text of the trigger: the value, else the placeholder, else "00:00". */
export function timeButtonText(value: string | null | undefined, placeholder: string | null | undefined): string {
  return value || placeholder || '00:00'
}
