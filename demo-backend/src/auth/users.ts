import type { SeedData, SeedUser, StaffRole } from '../seed/index.ts'

export interface ProviderMembership {
  providerId: string
  providerName: string
  staffRole: StaffRole
}

export interface AuthUser {
  id: string
  email: string
  fullName: string
  avatarUrl: string | null
  providers: ProviderMembership[]
}

export function findUserByEmail(data: SeedData, email: string): SeedUser | undefined {
  const wanted = email.trim().toLowerCase()
  return data.users.find((user) => user.email.toLowerCase() === wanted)
}

export function membershipsOf(data: SeedData, userId: string): ProviderMembership[] {
  return data.memberships
    .filter((membership) => membership.userId === userId)
    .map((membership) => ({
      providerId: membership.providerId,
      providerName: data.providers.find((provider) => provider.id === membership.providerId)?.name ?? '',
      staffRole: membership.staffRole,
    }))
}

/** The user record the auth endpoints answer with. */
export function authUser(data: SeedData, user: SeedUser): AuthUser {
  return {
    id: user.id,
    email: user.email,
    fullName: user.fullName,
    avatarUrl: user.avatarUrl,
    providers: membershipsOf(data, user.id),
  }
}
