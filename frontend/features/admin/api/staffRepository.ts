import { segment, useRepositoryCall, type RepositoryCall, type StaffRole } from '@core'
import { invitationListSchema, staffListSchema } from '../model'

const BASE = '/api/v1/provider/staff'

/** The staff endpoints; lists are read entry by entry, writes are done on a 2xx answer. */
export function createStaffRepository(call: RepositoryCall) {
  return {
    listStaff: () => call('GET', BASE, undefined, { schema: staffListSchema }),
    listInvites: () => call('GET', `${BASE}/invites`, undefined, { schema: invitationListSchema }),
    inviteStaff: (email: string, staffRole: StaffRole) => call('POST', `${BASE}/invite`, { email, staffRole }),
    revokeInvite: async (id: string): Promise<void> => {
      await call('DELETE', `${BASE}/invites/${segment(id)}`)
    },
    updateStaffRole: (id: string, staffRole: StaffRole) => call('PATCH', `${BASE}/${segment(id)}/role`, { staffRole }),
    removeStaff: async (id: string): Promise<void> => {
      await call('DELETE', `${BASE}/${segment(id)}`)
    },
  }
}

export type StaffRepository = ReturnType<typeof createStaffRepository>

export function useStaffRepository(): StaffRepository {
  return createStaffRepository(useRepositoryCall())
}
