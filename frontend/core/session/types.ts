/** The sign-in records as the backend sends them, defined next to their schemas. */
export type { AuthResponse, AuthUser, InvitationPreview, ProviderMembership, StaffRole } from './authRecords'

/** Outcome of a sign-in or an invitation acceptance. */
export type AuthResult = { success: true } | { success: false; error: string }
