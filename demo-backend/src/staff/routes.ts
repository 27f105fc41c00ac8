import { randomBytes, randomUUID } from 'node:crypto'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider, type ProviderContext } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord, optionalString } from '../http/body.ts'
import { EMAIL_PATTERN } from '../provider/profileFields.ts'
import type { SeedInvitation, SeedMembership, StaffRole } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'

export interface StaffRoutesOptions {
  store: DemoStore
  tokens: TokenService
  /** The time an invitation stays valid (ms); a week by default. */
  invitationLifetimeMs?: number
}

const ROLES: readonly StaffRole[] = ['OWNER', 'VET', 'RECEPTIONIST', 'STAFF']
const WEEK_MS = 7 * 24 * 3600_000

type StaffRequest = FastifyRequest<{ Params: { staffId: string } }>
type InviteRequest = FastifyRequest<{ Params: { id: string } }>

const staffIdOf = (membership: SeedMembership): string => `staff-${membership.providerId}-${membership.userId}`

function roleOf(body: Record<string, unknown>): StaffRole {
  const role = optionalString(body, 'staffRole')
  if (role === undefined || !(ROLES as readonly string[]).includes(role)) {
    throw new HttpError(400, 'Vai trò phải là OWNER, VET, RECEPTIONIST hoặc STAFF (staffRole).')
  }
  return role as StaffRole
}

export const staffRoutes: FastifyPluginAsync<StaffRoutesOptions> = async (app, { store, tokens, invitationLifetimeMs = WEEK_MS }) => {
  function requireOwner(request: FastifyRequest): ProviderContext {
    const context = requireProvider(request, store, tokens)
    if (context.staffRole !== 'OWNER') throw new HttpError(403, 'Chỉ chủ phòng khám (OWNER) mới được quản lý nhân viên và lời mời.')
    return context
  }

  function memberOf(providerId: string, staffId: string): SeedMembership {
    const membership = store.data.memberships.find((candidate) => candidate.providerId === providerId && staffIdOf(candidate) === staffId)
    if (membership === undefined) throw new HttpError(404, 'Không tìm thấy nhân viên trong phòng khám.')
    return membership
  }

  /** A clinic always keeps at least one owner, who alone can manage its staff. */
  function refuseLosingLastOwner(membership: SeedMembership, action: string): void {
    if (membership.staffRole !== 'OWNER') return
    const owners = store.data.memberships.filter((candidate) => candidate.providerId === membership.providerId && candidate.staffRole === 'OWNER')
    if (owners.length <= 1) throw new HttpError(409, `Không thể ${action} chủ phòng khám duy nhất; hãy chỉ định chủ phòng khám khác trước.`)
  }

  function openInvitations(providerId: string): SeedInvitation[] {
    const now = store.now()
    return store.data.invitations.filter(
      (invitation) => invitation.providerId === providerId && invitation.status === 'OPEN' && Date.parse(invitation.expiresAt) > now,
    )
  }

  const invitationView = ({ id, email, staffRole, expiresAt, token }: SeedInvitation) => ({ id, email, staffRole, expiresAt, token })

  app.get('/api/v1/provider/staff', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.memberships
      .filter((membership) => membership.providerId === providerId)
      .flatMap((membership) => {
        const user = store.data.users.find((candidate) => candidate.id === membership.userId)
        if (user === undefined) return []
        return [
          {
            staffId: staffIdOf(membership),
            userId: user.id,
            fullName: user.fullName,
            email: user.email,
            avatarUrl: user.avatarUrl,
            staffRole: membership.staffRole,
          },
        ]
      })
  })

  app.patch('/api/v1/provider/staff/:staffId/role', async (request: StaffRequest) => {
    const { providerId } = requireOwner(request)
    const membership = memberOf(providerId, request.params.staffId)
    const role = roleOf(bodyRecord(request.body))
    if (role !== 'OWNER') refuseLosingLastOwner(membership, 'đổi vai trò của')
    membership.staffRole = role
    const user = store.data.users.find((candidate) => candidate.id === membership.userId)
    return { staffId: staffIdOf(membership), userId: membership.userId, fullName: user?.fullName ?? '', email: user?.email ?? '', avatarUrl: user?.avatarUrl ?? null, staffRole: role }
  })

  app.delete('/api/v1/provider/staff/:staffId', async (request: StaffRequest, reply) => {
    const { providerId } = requireOwner(request)
    const membership = memberOf(providerId, request.params.staffId)
    refuseLosingLastOwner(membership, 'gỡ')
    store.data.memberships = store.data.memberships.filter((candidate) => candidate !== membership)
    return reply.code(204).send()
  })

  app.get('/api/v1/provider/staff/invites', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return openInvitations(providerId).map(invitationView)
  })

  app.post('/api/v1/provider/staff/invite', async (request, reply) => {
    const { providerId } = requireOwner(request)
    const body = bodyRecord(request.body)
    const email = optionalString(body, 'email')?.trim() ?? ''
    if (email === '') throw new HttpError(400, 'Vui lòng nhập email.')
    if (!EMAIL_PATTERN.test(email)) throw new HttpError(400, 'Email không đúng định dạng.')
    const staffRole = roleOf(body)
    const wanted = email.toLowerCase()
    const alreadyMember = store.data.memberships.some(
      (membership) =>
        membership.providerId === providerId &&
        store.data.users.some((user) => user.id === membership.userId && user.email.toLowerCase() === wanted),
    )
    if (alreadyMember) throw new HttpError(409, `${email} đã là nhân viên của phòng khám.`)
    // A new invitation to the same address replaces the open one.
    for (const invitation of openInvitations(providerId)) {
      if (invitation.email.toLowerCase() === wanted) invitation.status = 'REVOKED'
    }
    const invitation: SeedInvitation = {
      id: randomUUID(),
      token: randomBytes(24).toString('base64url'),
      providerId,
      email,
      staffRole,
      expiresAt: new Date(store.now() + invitationLifetimeMs).toISOString(),
      status: 'OPEN',
    }
    store.data.invitations.push(invitation)
    return reply.code(201).send(invitationView(invitation))
  })

  app.delete('/api/v1/provider/staff/invites/:id', async (request: InviteRequest, reply) => {
    const { providerId } = requireOwner(request)
    const invitation = openInvitations(providerId).find((candidate) => candidate.id === request.params.id)
    if (invitation === undefined) throw new HttpError(404, 'Lời mời không tồn tại hoặc đã hết hiệu lực.')
    invitation.status = 'REVOKED'
    return reply.code(204).send()
  })
}

export { staffIdOf }
