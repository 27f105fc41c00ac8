import { isApiError } from '../api/ApiError'
import { backendMessage } from '../api/failureText'
import type { AuthUser, ProviderMembership, StaffRole } from './types'

/**
 * The clinic to work in after a sign-in or a restore: the current one while the user is
 * still a member of it, else the first membership. With no memberships the current value
 * (whatever it is) stays.
 */
export function autoSelectedProviderId(
  memberships: readonly ProviderMembership[] | null | undefined,
  currentProviderId: string | null,
): string | null {
  const ids = (memberships ?? []).map((membership) => membership.providerId)
  const first = ids[0]
  if (first === undefined) return currentProviderId
  if (currentProviderId && ids.includes(currentProviderId)) return currentProviderId
  return first
}

// Browsers read "\" as "/" and drop tabs and newlines in URLs, so "/\evil.com" or "/\t/evil.com"
// would leave the portal just like "//evil.com".
function hasUnsafePathCharacter(value: string): boolean {
  for (const character of value) {
    const code = character.charCodeAt(0)
    if (character === '\\' || code < 0x20 || code === 0x7f) return true
  }
  return false
}

/** The "redirect" target after sign-in when it is an in-app path, else "/". */
export function safeRedirectPath(value: unknown): string {
  if (typeof value !== 'string') return '/'
  if (!value.startsWith('/') || value.startsWith('//')) return '/'
  if (hasUnsafePathCharacter(value)) return '/'
  return value
}

/** True when the user's membership of `providerId` has the role "OWNER". */
export function isProviderOwner(user: Pick<AuthUser, 'providers'> | null | undefined, providerId: string | null | undefined): boolean {
  if (!providerId) return false
  return (user?.providers ?? []).some((membership) => membership.providerId === providerId && membership.staffRole === 'OWNER')
}

/** True when the user belongs to the clinic `providerId` (any role). */
export function isProviderMember(user: Pick<AuthUser, 'providers'> | null | undefined, providerId: string | null | undefined): boolean {
  if (!providerId) return false
  return (user?.providers ?? []).some((membership) => membership.providerId === providerId)
}

/** Answers that say the attempt may work later rather than that the sign-in is refused. */
const TRANSIENT_STATUSES = new Set([408, 425, 429])

/**
 * Whether a failed current-user call means the backend refused the stored sign-in: it answered
 * with a client error (a 401 that a refresh could not mend, a 403, a 404). No answer, a
 * cancelled call, a server failure or an answer of an unexpected shape mean only that the
 * sign-in could not be confirmed now.
 */
export function isSessionRefused(error: unknown): boolean {
  if (!isApiError(error)) return false
  const status = error.status
  if (status === undefined || error.invalidAnswer !== undefined) return false
  return status >= 400 && status < 500 && !TRANSIENT_STATUSES.has(status)
}

/** What a failed sign-in call shows: the backend's `message`, else the error's own text, else `fallback`. */
export function authFailureMessage(error: unknown, fallback: string): string {
  const fromBackend = backendMessage(error)
  if (fromBackend !== undefined) return fromBackend
  if (error instanceof Error && error.message !== '') return error.message
  return fallback
}

export const STAFF_ROLE_LABELS: Readonly<Record<StaffRole, string>> = {
  OWNER: 'Chủ phòng khám',
  VET: 'Bác sĩ',
  RECEPTIONIST: 'Lễ tân',
  STAFF: 'Nhân viên',
}

/** The role's Vietnamese label, or the value itself when it has none. */
export function staffRoleLabel(role: string | null | undefined): string {
  if (!role) return ''
  return Object.hasOwn(STAFF_ROLE_LABELS, role) ? STAFF_ROLE_LABELS[role as StaffRole] : role
}
