import { describe, expect, it } from 'vitest'
import { parseAppointment } from '../model'
import { eventContentNodes, toCalendarEvent } from './calendarEvents'
import { dayHeading } from './calendarText'

const record = (overrides: Record<string, unknown> = {}) =>
  parseAppointment({
    id: 'a1',
    status: 'CANCELLED',
    requestedAt: '2025-01-15T08:00:00',
    confirmedAt: '2025-01-15T09:15:00',
    pet: { name: 'Mực <img src=x onerror=alert(1)>' },
    customer: { fullName: 'Ngô <b>Thịnh</b>' },
    ...overrides,
  })

describe('calendar events', () => {
  it('places the event at the effective time for 30 minutes, in the status colour with a light fill', () => {
    expect(toCalendarEvent(record())).toMatchObject({
      id: 'a1',
      start: new Date(2025, 0, 15, 9, 15),
      end: new Date(2025, 0, 15, 9, 45),
      borderColor: '#EF4444',
      textColor: '#EF4444',
      backgroundColor: '#EF444422',
    })
  })

  it.each([
    ['no services', {}, 'Ngô <b>Thịnh</b>'],
    ['services', { services: [{ name: 'Khám' }, { name: 'Tắm' }] }, 'Ngô <b>Thịnh</b> · Khám, Tắm'],
  ])('shows names as text, never markup (%s)', (_name, overrides, detail) => {
    const [box] = eventContentNodes(record(overrides)) as HTMLElement[]
    expect(box!.querySelector('img, b')).toBeNull()
    expect(box!.querySelector('.appointment-event__name')!.textContent).toBe('Mực <img src=x onerror=alert(1)>')
    expect(box!.querySelector('.appointment-event__time')!.textContent).toBe('09:15')
    expect(box!.querySelector('.appointment-event__detail')!.textContent).toBe(detail)
  })

  it.each([
    [new Date(2025, 0, 12), 'CN, 12/01'],
    [new Date(2025, 0, 13), 'Thứ 2, 13/01'],
    [new Date(2025, 0, 18), 'Thứ 7, 18/01'],
  ])('heads the column of %s as %s', (date, heading) => {
    expect(dayHeading(date)).toBe(heading)
  })
})
