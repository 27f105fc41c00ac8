import type { FastifyPluginAsync } from 'fastify'
import multipart from '@fastify/multipart'
import { storeProfilePicture } from '../profiles/pictures.ts'
import { HttpError } from '../http-errors.ts'
import type { StaffRole } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import { requireUser } from './requestContext.ts'
import type { TokenService } from './tokens.ts'
import { authUser, findUserByEmail } from './users.ts'

/** What a verified Google ID token tells about its holder. */
export interface GoogleIdentity {
  email: string
  name?: string
  picture?: string
}

/** Checks a Google ID token (signature, audience, expiry); throws when it is not acceptable. */
export type IdTokenVerifier = (idToken: string) => Promise<GoogleIdentity>

export interface AuthRoutesOptions {
  store: DemoStore
  tokens: TokenService
  verifyIdToken: IdTokenVerifier
  /** The origin browsers reach this backend under (links to uploaded avatars). */
  publicBaseUrl?: string
}

/** Longest display name accepted. */
const MAX_NAME_LENGTH = 100

const ROLES: readonly StaffRole[] = ['OWNER', 'VET', 'RECEPTIONIST', 'STAFF']

function stringField(body: unknown, name: string): string | undefined {
  if (typeof body !== 'object' || body === null) return undefined
  const value = (body as Record<string, unknown>)[name]
  return typeof value === 'string' ? value : undefined
}

export const authRoutes: FastifyPluginAsync<AuthRoutesOptions> = async (app, { store, tokens, verifyIdToken, publicBaseUrl = '' }) => {
  await app.register(multipart)

  async function identityFrom(idToken: string | undefined): Promise<GoogleIdentity> {
    if (idToken === undefined || idToken === '') throw new HttpError(400, 'Thiếu idToken.')
    try {
      return await verifyIdToken(idToken)
    } catch (error) {
      const reason = error instanceof Error ? error.message : String(error)
      throw new HttpError(401, `Google ID token không hợp lệ: ${reason}`)
    }
  }

  function authResponse(userId: string, pair: { accessToken: string; refreshToken: string }) {
    const user = store.data.users.find((candidate) => candidate.id === userId)
    if (user === undefined) throw new HttpError(401, 'Tài khoản không còn tồn tại.')
    return { accessToken: pair.accessToken, refreshToken: pair.refreshToken, user: authUser(store.data, user) }
  }

  app.post('/api/v1/auth/google', async (request) => {
    const identity = await identityFrom(stringField(request.body, 'idToken'))
    const user = findUserByEmail(store.data, identity.email)
    if (user === undefined) {
      throw new HttpError(403, `Tài khoản ${identity.email} chưa được mời vào phòng khám nào trên Clinora.`)
    }
    const requiredRole = stringField(request.body, 'requiredRole')
    if (requiredRole !== undefined) {
      const roles = authUser(store.data, user).providers.map((membership) => membership.staffRole)
      if (!roles.includes(requiredRole as StaffRole)) {
        throw new HttpError(403, `Tài khoản không có vai trò ${requiredRole}.`)
      }
    }
    return authResponse(user.id, tokens.issue(user.id))
  })

  app.post('/api/v1/auth/refresh', async (request) => {
    const refreshToken = stringField(request.body, 'refreshToken')
    if (refreshToken === undefined || refreshToken === '') throw new HttpError(400, 'Thiếu refreshToken.')
    const rotated = tokens.rotate(refreshToken)
    if (rotated === undefined) throw new HttpError(401, 'Refresh token không hợp lệ hoặc đã bị thu hồi.')
    return authResponse(rotated.userId, rotated.tokens)
  })

  app.get('/api/v1/auth/me', async (request) => authUser(store.data, requireUser(request, store, tokens)))

  app.patch('/api/v1/auth/profile', async (request) => {
    const user = requireUser(request, store, tokens)
    const fullName = stringField(request.body, 'fullName')?.trim() ?? ''
    if (fullName === '') throw new HttpError(400, 'Vui lòng nhập họ và tên.')
    if (fullName.length > MAX_NAME_LENGTH) throw new HttpError(400, `Họ và tên không được dài quá ${MAX_NAME_LENGTH} ký tự.`)
    user.fullName = fullName
    return authUser(store.data, user)
  })

  app.post('/api/v1/auth/avatar', async (request) => {
    const user = requireUser(request, store, tokens)
    user.avatarUrl = await storeProfilePicture(request, store, publicBaseUrl)
    return authUser(store.data, user)
  })

  app.post('/api/v1/auth/logout', async (request, reply) => {
    const refreshToken = stringField(request.body, 'refreshToken')
    const allDevices = (request.body as Record<string, unknown> | null)?.allDevices === true
    if (refreshToken !== undefined) tokens.revoke(refreshToken, allDevices)
    return reply.code(204).send()
  })

  function openInvitation(token: string) {
    const invitation = store.data.invitations.find((candidate) => candidate.token === token)
    if (invitation === undefined || invitation.status !== 'OPEN') return undefined
    if (Date.parse(invitation.expiresAt) <= store.now()) return undefined
    return invitation
  }

  app.get<{ Params: { token: string } }>('/api/v1/auth/staff-invites/:token', async (request) => {
    const invitation = openInvitation(request.params.token)
    if (invitation === undefined) return { providerName: null, email: null, staffRole: null, valid: false }
    const provider = store.data.providers.find((candidate) => candidate.id === invitation.providerId)
    return { providerName: provider?.name ?? null, email: invitation.email, staffRole: invitation.staffRole, valid: true }
  })

  app.post('/api/v1/auth/staff-invites/accept', async (request) => {
    const invitation = openInvitation(stringField(request.body, 'token') ?? '')
    if (invitation === undefined) throw new HttpError(409, 'Lời mời không còn hiệu lực.')
    const identity = await identityFrom(stringField(request.body, 'idToken'))
    if (identity.email.trim().toLowerCase() !== invitation.email.toLowerCase()) {
      throw new HttpError(403, `Lời mời này dành cho ${invitation.email}, không phải ${identity.email}.`)
    }
    let user = findUserByEmail(store.data, identity.email)
    if (user === undefined) {
      user = {
        id: `user-${store.data.users.length + 1}-${invitation.id}`,
        email: invitation.email,
        fullName: identity.name ?? '',
        avatarUrl: identity.picture ?? null,
      }
      store.data.users.push(user)
    }
    const userId = user.id
    const alreadyMember = store.data.memberships.some(
      (membership) => membership.userId === userId && membership.providerId === invitation.providerId,
    )
    if (!alreadyMember && ROLES.includes(invitation.staffRole)) {
      store.data.memberships.push({ userId, providerId: invitation.providerId, staffRole: invitation.staffRole })
    }
    invitation.status = 'ACCEPTED'
    return authResponse(userId, tokens.issue(userId))
  })
}
