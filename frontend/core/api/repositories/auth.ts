import type { AuthResponse, AuthUser, InvitationPreview, StaffRole } from '../types'
import { fileForm, segment, type RepositoryCall } from './call'

export function createAuthRepository(call: RepositoryCall) {
  return {
    loginWithGoogle: (idToken: string, requiredRole?: StaffRole) =>
      call<AuthResponse>('POST', '/api/v1/auth/google', { idToken, requiredRole }),
    previewStaffInvite: (token: string) =>
      call<InvitationPreview>('GET', `/api/v1/auth/staff-invites/${segment(token)}`),
    acceptStaffInvite: (token: string, idToken: string) =>
      call<AuthResponse>('POST', '/api/v1/auth/staff-invites/accept', { token, idToken }),
    logout: async (refreshToken: string, allDevices = false): Promise<void> => {
      await call('POST', '/api/v1/auth/logout', { refreshToken, allDevices })
    },
    me: () => call<AuthUser>('GET', '/api/v1/auth/me'),
    updateProfile: (fullName: string) => call<AuthUser>('PATCH', '/api/v1/auth/profile', { fullName }),
    uploadAvatar: (file: Blob) => call<AuthUser>('POST', '/api/v1/auth/avatar', fileForm(file)),
  }
}

export type AuthRepository = ReturnType<typeof createAuthRepository>
