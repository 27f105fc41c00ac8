import type { FastifyPluginAsync } from 'fastify'
import { HttpError } from '../http-errors.ts'
import type { DemoGoogleAccount } from '../google/idToken.ts'
import { GSI_CLIENT_SCRIPT } from './clientScript.ts'

export interface GsiStandInOptions {
  accounts: DemoGoogleAccount[]
  /** Client ids of the web sign-in button that may receive tokens. */
  webClientIds: string[]
  /** Mints a signed Google-style ID token for an account and an audience. */
  mintIdToken: (account: DemoGoogleAccount, audience: string) => string
}

/** Stand-in for the web sign-in button's script and the credential it delivers. */
export const gsiStandIn: FastifyPluginAsync<GsiStandInOptions> = async (app, { accounts, webClientIds, mintIdToken }) => {

  app.get('/google/gsi/client', async (_request, reply) =>
    reply.type('text/javascript; charset=utf-8').header('cache-control', 'no-store').send(GSI_CLIENT_SCRIPT),
  )

  app.get('/google/gsi/accounts', async () => accounts)

  app.post<{ Body: { email?: unknown; clientId?: unknown } }>('/google/gsi/credential', async (request) => {
    const { email, clientId } = request.body ?? {}
    if (typeof clientId !== 'string' || !webClientIds.includes(clientId)) {
      throw new HttpError(400, 'invalid_client: unknown web client id')
    }
    const account = accounts.find((candidate) => candidate.email === email)
    if (account === undefined) throw new HttpError(400, 'Unknown demo account')
    return { credential: mintIdToken(account, clientId) }
  })
}
