/** The e-mail and phone forms shared by the clinic profile and staff invitations. */
export const EMAIL_PATTERN = /^(?!\.)(?!.*\.\.)([A-Za-z0-9_'+\-.]*)[A-Za-z0-9_+-]@([A-Za-z0-9][A-Za-z0-9-]*\.)+[A-Za-z]{2,}$/
export const PHONE_PATTERN = /^[+]?[0-9\s-]{8,20}$/

export const isValidEmail = (text: string): boolean => EMAIL_PATTERN.test(text.trim())
export const isValidPhone = (text: string): boolean => PHONE_PATTERN.test(text.trim())

/** The staff-invite page's link for an invitation token: the portal's origin, "/invite/", the token. */
export function invitationLink(origin: string, token: string): string {
  return `${origin.replace(/\/+$/, '')}/invite/${encodeURIComponent(token)}`
}
