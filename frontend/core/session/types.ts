/** The sign-in records as the backend sends them; one definition shared with the API client. */
export type { AuthResponse, AuthUser, InvitationPreview, ProviderMembership, StaffRole } from '../api/types'

/** Outcome of a sign-in or an invitation acceptance. */
export type AuthResult = { success: true } | { success: false; error: string }
