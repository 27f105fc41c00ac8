// What other areas use of the administration area.
export { useStaffRepository, type StaffRepository } from './api/staffRepository'
