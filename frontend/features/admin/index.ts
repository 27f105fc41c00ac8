// What other areas use of the administration area: the staff repository and the staff records.
export { useStaffRepository, type StaffRepository } from './api/staffRepository'
export * from './model'
