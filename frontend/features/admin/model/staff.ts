import * as v from 'valibot'
import { listOf } from '@core'

const text = v.nullish(v.string())

/**
 * A member of the clinic's staff: `staffId` names the membership (role and removal paths),
 * `userId` the user account appointments name as their assigned staff member.
 */
export const staffMemberSchema = v.object({
  staffId: v.pipe(v.string(), v.minLength(1, 'expected a non-empty staff id')),
  userId: text,
  fullName: text,
  email: text,
  avatarUrl: text,
  staffRole: text,
})
export type StaffMember = v.InferOutput<typeof staffMemberSchema>
export const staffListSchema = listOf(staffMemberSchema, 'staff member')

/** An open invitation to join the clinic's staff. */
export const invitationSchema = v.object({
  id: v.pipe(v.string(), v.minLength(1, 'expected a non-empty id')),
  email: text,
  staffRole: text,
  expiresAt: text,
  token: text,
})
export type StaffInvitation = v.InferOutput<typeof invitationSchema>
export const invitationListSchema = listOf(invitationSchema, 'invitation')
