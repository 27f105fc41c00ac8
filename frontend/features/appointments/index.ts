// What other areas use of the appointments area: the booking and editing popups.
export { default as CreateAppointmentPopup } from './booking/CreateAppointmentPopup.vue'
export { default as EditAppointmentPopup } from './booking/EditAppointmentPopup.vue'
export type { BookingCustomer, BookingPet } from './booking/bookingChoices'
export {
  dayOfWeekLabel,
  isScheduleValid,
  readWeekSchedule,
  validateDaySchedule,
  type DaySchedule,
  type DayScheduleErrors,
} from './model'
