import type { Appointment, ServiceLine } from '../model/schema'

/** Local ISO text without offset for a day relative to `base` at hh:mm. */
export function localIso(base: Date, dayOffset: number, time: string): string {
  const [h, m] = time.split(':').map(Number)
  const d = new Date(base.getFullYear(), base.getMonth(), base.getDate() + dayOffset, h, m)
  const pad = (n: number) => String(n).padStart(2, '0')
  return `${d.getFullYear()}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}T${pad(d.getHours())}:${pad(d.getMinutes())}:00`
}

let sequence = 0

export function appointment(changes: Partial<Appointment> = {}): Appointment {
  sequence += 1
  return { id: `appt-${sequence}`, status: 'CONFIRMED', requestedAt: '2025-01-08T09:00:00', ...changes }
}

export const line = (name: string | null, category?: string): ServiceLine => ({ id: name, name, price: 100000, category })
