import { segment, useRepositoryCall, type RepositoryCall, type StaffRole } from '@core'
import type { StaffMember, StaffInvitation } from './staffRecords'

const BASE = '/api/v1/provider/staff'

export function createStaffRepository(call: RepositoryCall) {
  return {
    listStaff: () => call<StaffMember[]>('GET', BASE),
    listInvites: () => call<StaffInvitation[]>('GET', `${BASE}/invites`),
    inviteStaff: (email: string, staffRole: StaffRole) =>
      call<StaffInvitation>('POST', `${BASE}/invite`, { email, staffRole }),
    revokeInvite: async (id: string): Promise<void> => {
      await call('DELETE', `${BASE}/invites/${segment(id)}`)
    },
    updateStaffRole: (id: string, staffRole: StaffRole) =>
      call<StaffMember>('PATCH', `${BASE}/${segment(id)}/role`, { staffRole }),
    removeStaff: async (id: string): Promise<void> => {
      await call('DELETE', `${BASE}/${segment(id)}`)
    },
  }
}

export type StaffRepository = ReturnType<typeof createStaffRepository>

export function useStaffRepository(): StaffRepository {
  return createStaffRepository(useRepositoryCall())
}
