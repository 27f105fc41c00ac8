import { format } from 'date-fns'
import { serviceNames, type Appointment } from '../model'

const WEEKDAY_SHORT = ['CN', 'Thứ 2', 'Thứ 3', 'Thứ 4', 'Thứ 5', 'Thứ 6', 'Thứ 7'] as const

/** A day column's heading: the weekday's short name, ", ", then DD/MM ("Thứ 2, 15/12"). */
export function dayHeading(date: Date): string {
  return `${WEEKDAY_SHORT[date.getDay()]}, ${format(date, 'dd/MM')}`
}

/** An event's second line: the customer's name and, when there are any, " · " and the services. */
export function customerLine(appointment: Appointment): string {
  const names = serviceNames(appointment)
  const customer = appointment.customer?.fullName || 'Khách hàng'
  return names.length > 0 ? `${customer} · ${names.join(', ')}` : customer
}
