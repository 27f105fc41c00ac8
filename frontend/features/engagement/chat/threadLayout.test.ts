import type { Appointment } from '@features/appointments'
import { describe, expect, it } from 'vitest'
import type { ChatMessage } from '../model'
import { appointmentTitle, layOutThread, nextAppointment } from './threadLayout'

const NOW = new Date('2025-03-12T10:00:00')

function at(id: string, time: string, senderType = 'CUSTOMER', extra: Partial<ChatMessage> = {}): ChatMessage {
  return { id, customerId: 'c', senderType, content: id, imageUrl: null, messageType: 'TEXT', refId: null, recalled: false, createdAt: new Date(time).toISOString(), ...extra }
}

describe('thread layout', () => {
  it.each([
    ['4 minutes apart', '2025-03-11T10:00:00', '2025-03-11T10:04:00', true],
    ['5 minutes apart', '2025-03-11T10:00:00', '2025-03-11T10:05:00', false],
    ['across midnight', '2025-03-10T23:58:00', '2025-03-11T00:01:00', false],
  ])('groups messages %s: %s', (_case, first, second, grouped) => {
    const items = layOutThread([at('a', first), at('b', second)], new Map(), new Map(), NOW)
    expect(items[1]!.grouped).toBe(grouped)
    expect(items[1]!.divider !== null).toBe(first.slice(0, 10) !== second.slice(0, 10))
    expect(items[0]!.showAvatar).toBe(!grouped)
  })

  it('labels day dividers and draws a card only when its details are known', () => {
    const appointment: Appointment = { id: 'apt', status: 'PENDING', requestedAt: '2025-03-13T08:30:00', services: [], service: null }
    const items = layOutThread(
      [
        at('old', '2024-12-30T09:00:00'),
        at('week', '2025-03-01T09:00:00'),
        at('yesterday', '2025-03-11T09:00:00', 'PROVIDER', { messageType: 'APPOINTMENT_CARD', refId: 'apt' }),
        at('today', '2025-03-12T09:00:00', 'PROVIDER', { messageType: 'APPOINTMENT_CARD', refId: 'missing' }),
      ],
      new Map([['apt', appointment]]),
      new Map(),
      NOW,
    )
    expect(items.map((item) => item.divider)).toEqual(['30/12/2024', '01/03', 'Hôm qua', 'Hôm nay'])
    expect(items.map((item) => item.kind)).toEqual(['bubble', 'bubble', 'appointment', 'bubble'])
  })

  it.each([
    [{ services: [{ name: 'Khám' }, { name: 'Tiêm' }], service: { name: 'x' } }, 'Khám + Tiêm'],
    [{ services: [], service: { name: 'Tắm' } }, 'Tắm'],
    [{ services: [], service: null }, 'Lịch hẹn'],
  ])('titles an appointment card %j', (fields, title) => {
    expect(appointmentTitle({ id: 'a', status: 'PENDING', requestedAt: '', ...fields })).toBe(title)
  })

  it('takes the earliest pending or confirmed appointment as the next one', () => {
    const list: Appointment[] = [
      { id: 'late', status: 'CONFIRMED', requestedAt: '2025-03-20T08:00:00', services: [], service: null },
      { id: 'cancelled', status: 'CANCELLED', requestedAt: '2025-03-13T08:00:00', services: [], service: null },
      { id: 'soon', status: 'PENDING', requestedAt: '2025-03-14T08:00:00', services: [], service: null },
    ]
    expect(nextAppointment(list)?.id).toBe('soon')
    expect(nextAppointment([])).toBeNull()
  })
})
