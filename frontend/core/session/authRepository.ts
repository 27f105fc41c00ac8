import { useRepositoryCall } from '../app/installApi'
import { authResponseSchema, authUserSchema, invitationPreviewSchema } from './authRecords'
import type { AuthResponse, AuthUser, InvitationPreview, StaffRole } from './authRecords'
import { fileForm, segment, type RepositoryCall } from '../api/repositoryCall'

export function createAuthRepository(call: RepositoryCall) {
  return {
    loginWithGoogle: (idToken: string, requiredRole?: StaffRole) =>
      call<AuthResponse>('POST', '/api/v1/auth/google', { idToken, requiredRole }, { schema: authResponseSchema }),
    previewStaffInvite: (token: string) =>
      call<InvitationPreview>('GET', `/api/v1/auth/staff-invites/${segment(token)}`, undefined, { schema: invitationPreviewSchema }),
    acceptStaffInvite: (token: string, idToken: string) =>
      call<AuthResponse>('POST', '/api/v1/auth/staff-invites/accept', { token, idToken }, { schema: authResponseSchema }),
    logout: async (refreshToken: string, allDevices = false): Promise<void> => {
      await call('POST', '/api/v1/auth/logout', { refreshToken, allDevices })
    },
    me: () => call<AuthUser>('GET', '/api/v1/auth/me', undefined, { schema: authUserSchema }),
    updateProfile: (fullName: string) => call<AuthUser>('PATCH', '/api/v1/auth/profile', { fullName }, { schema: authUserSchema }),
    uploadAvatar: (file: Blob) => call<AuthUser>('POST', '/api/v1/auth/avatar', fileForm(file), { schema: authUserSchema }),
  }
}

export type AuthRepository = ReturnType<typeof createAuthRepository>

export function useAuthRepository(): AuthRepository {
  return createAuthRepository(useRepositoryCall())
}
