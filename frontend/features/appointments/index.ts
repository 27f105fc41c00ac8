// What other areas use of the appointments area.
export { useAppointmentRepository, type AppointmentRepository } from './api/appointmentRepository'
export { effectiveTime, serviceLines, serviceNames, type Appointment } from './model'
