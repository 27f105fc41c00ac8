import type { FastifyRequest } from 'fastify'
import { HttpError } from '../http-errors.ts'
import type { SeedUser, StaffRole } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import type { TokenService } from './tokens.ts'

export interface ProviderContext {
  user: SeedUser
  providerId: string
  staffRole: StaffRole
}

/** The signed-in user of a request: a valid, unexpired bearer token is required. */
export function requireUser(request: FastifyRequest, store: DemoStore, tokens: TokenService): SeedUser {
  const header = request.headers.authorization ?? ''
  const match = /^Bearer\s+(\S+)$/i.exec(header)
  if (match === null) throw new HttpError(401, 'Thiếu mã truy cập (Authorization: Bearer).')
  const userId = tokens.userForAccessToken(match[1] ?? '')
  const user = userId === undefined ? undefined : store.data.users.find((candidate) => candidate.id === userId)
  if (user === undefined) throw new HttpError(401, 'Phiên đăng nhập đã hết hạn, vui lòng đăng nhập lại.')
  return user
}

/**
 * The signed-in user and the clinic named by "X-Provider-Id". The user must be
 * a member of that clinic; a request for another clinic's data is refused.
 */
export function requireProvider(request: FastifyRequest, store: DemoStore, tokens: TokenService): ProviderContext {
  const user = requireUser(request, store, tokens)
  const header = request.headers['x-provider-id']
  const providerId = Array.isArray(header) ? header[0] : header
  if (providerId === undefined || providerId === '') {
    throw new HttpError(400, 'Thiếu phòng khám hiện tại (X-Provider-Id).')
  }
  const membership = store.data.memberships.find(
    (candidate) => candidate.userId === user.id && candidate.providerId === providerId,
  )
  if (membership === undefined) throw new HttpError(403, 'Bạn không thuộc phòng khám này.')
  return { user, providerId, staffRole: membership.staffRole }
}
