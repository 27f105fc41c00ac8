import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'

export interface StaffRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

export const staffRoutes: FastifyPluginAsync<StaffRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/provider/staff', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.memberships
      .filter((membership) => membership.providerId === providerId)
      .flatMap((membership) => {
        const user = store.data.users.find((candidate) => candidate.id === membership.userId)
        if (user === undefined) return []
        return [
          {
            staffId: `staff-${membership.providerId}-${membership.userId}`,
            userId: user.id,
            fullName: user.fullName,
            email: user.email,
            avatarUrl: user.avatarUrl,
            staffRole: membership.staffRole,
          },
        ]
      })
  })
}
