/** A staff role inside one clinic. */
export type StaffRole = 'OWNER' | 'VET' | 'RECEPTIONIST' | 'STAFF'

/** The user's membership of one clinic (provider). */
export interface ProviderMembership {
  providerId: string
  providerName: string
  staffRole: StaffRole
}

/** The signed-in user as the backend returns it; unknown fields are kept as they are. */
export interface AuthUser {
  email: string
  fullName: string
  avatarUrl: string | null
  providers?: ProviderMembership[]
  [field: string]: unknown
}
