import * as v from 'valibot'

/**
 * The sign-in records as the backend sends them, with the schemas their answers are checked
 * against. Fields the front end does not read are kept as they arrive.
 */

export type StaffRole = 'OWNER' | 'VET' | 'RECEPTIONIST' | 'STAFF'

export interface ProviderMembership {
  providerId: string
  providerName: string
  /** One of the four known roles; a role the backend adds later is kept as it is. */
  staffRole: StaffRole | (string & {})
}

export interface AuthUser {
  email: string
  /** May be empty. */
  fullName: string
  avatarUrl: string | null
  /** The user's clinics in the backend's order; may be missing or empty. */
  providers?: ProviderMembership[]
}

export interface AuthResponse {
  accessToken: string
  refreshToken: string
  user: AuthUser
}

export interface InvitationPreview {
  providerName: string | null
  email: string | null
  /** An unknown role is shown as it is. */
  staffRole: StaffRole | (string & {}) | null
  valid: boolean
}

const providerMembershipSchema = v.looseObject({
  providerId: v.string(),
  providerName: v.nullish(v.string(), ''),
  staffRole: v.string(),
})

export const authUserSchema = v.looseObject({
  email: v.string(),
  fullName: v.nullish(v.string(), ''),
  avatarUrl: v.nullish(v.string(), null),
  // A null list reads as a missing one.
  providers: v.optional(v.pipe(v.nullable(v.array(providerMembershipSchema)), v.transform((list) => list ?? undefined))),
}) satisfies v.GenericSchema<unknown, AuthUser>

/** The answer of the sign-in, invitation and token-refresh calls: both tokens and the user. */
export const authResponseSchema = v.looseObject({
  accessToken: v.pipe(v.string(), v.nonEmpty()),
  refreshToken: v.pipe(v.string(), v.nonEmpty()),
  user: authUserSchema,
}) satisfies v.GenericSchema<unknown, AuthResponse>

export const invitationPreviewSchema = v.looseObject({
  providerName: v.nullish(v.string(), null),
  email: v.nullish(v.string(), null),
  staffRole: v.nullish(v.string(), null),
  valid: v.optional(v.boolean(), false),
}) satisfies v.GenericSchema<unknown, InvitationPreview>
