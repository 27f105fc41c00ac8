// What other areas use of the appointments area: the repository and record model, the booking
// and editing popups, and the working-week rules.
export { useAppointmentRepository, type AppointmentRepository } from './api/appointmentRepository'
export { default as CreateAppointmentPopup } from './booking/CreateAppointmentPopup.vue'
export { default as EditAppointmentPopup } from './booking/EditAppointmentPopup.vue'
export type { BookingCustomer, BookingPet } from './booking/bookingChoices'
export {
  dayOfWeekLabel,
  effectiveTime,
  isScheduleValid,
  readWeekSchedule,
  serviceLines,
  serviceNames,
  validateDaySchedule,
  type Appointment,
  type DaySchedule,
  type DayScheduleErrors,
} from './model'
