import { addMinutes, format } from 'date-fns'
import { effectiveTime, statusColour, statusFillColour, type Appointment } from '../model'
import { customerLine } from './calendarText'

/** One calendar event, as the calendar view takes it. */
export interface AppointmentEventInput {
  id: string
  title: string
  start: Date
  end: Date
  borderColor: string
  textColor: string
  backgroundColor: string
  extendedProps: { appointment: Appointment }
}

/** Events last 30 minutes on the grid, whatever the services take. */
export const EVENT_LENGTH_MINUTES = 30

export function toCalendarEvent(appointment: Appointment): AppointmentEventInput {
  const start = effectiveTime(appointment)
  const colour = statusColour(appointment.status)
  return {
    id: appointment.id,
    title: appointment.pet?.name || 'Thú cưng',
    start,
    end: addMinutes(start, EVENT_LENGTH_MINUTES),
    borderColor: colour,
    textColor: colour,
    backgroundColor: statusFillColour(appointment.status),
    extendedProps: { appointment },
  }
}

/**
 * The inside of an event box: the pet's name (bold) and the start time on the first line, the
 * customer and services on the second. Built from text nodes only, so names never turn into markup.
 */
export function eventContentNodes(appointment: Appointment, doc: Document = document): Node[] {
  const colour = statusColour(appointment.status)
  const box = doc.createElement('div')
  box.className = 'appointment-event'
  box.style.borderLeftColor = colour
  const head = doc.createElement('div')
  head.className = 'appointment-event__head'
  const name = doc.createElement('span')
  name.className = 'appointment-event__name'
  name.textContent = appointment.pet?.name || 'Thú cưng'
  const time = doc.createElement('span')
  time.className = 'appointment-event__time'
  time.textContent = format(effectiveTime(appointment), 'HH:mm')
  head.append(name, time)
  const detail = doc.createElement('div')
  detail.className = 'appointment-event__detail'
  detail.textContent = customerLine(appointment)
  box.append(head, detail)
  return [box]
}
