import type { FastifyInstance } from 'fastify'
import { loadConfig } from '../config.ts'
import { buildServer, type DemoServer, type DemoServerOptions } from '../server.ts'
import { fakeVerifier } from './fakeVerifier.ts'

/** A Wednesday morning (10:00 in Ho Chi Minh City); seeded times are placed relative to it. */
export const PINNED_NOW = Date.parse('2025-03-12T03:00:00.000Z')

export const OWNER = 'lan.nguyen@anbinhvet.vn'
export const VET = 'minh.tran@anbinhvet.vn'
export const RECEPTIONIST = 'hoa.le@anbinhvet.vn'
export const AN_BINH = 'prov-an-binh'
export const MAI_SPA = 'prov-mai-spa'

export async function startDemo(options: DemoServerOptions = {}, env: NodeJS.ProcessEnv = {}): Promise<DemoServer> {
  return buildServer(loadConfig(env), { verifyIdToken: fakeVerifier, now: () => PINNED_NOW, ...options })
}

/** Signs a sample account in and answers its access token. */
export async function signIn(app: FastifyInstance, email: string = OWNER): Promise<string> {
  const response = await app.inject({ method: 'POST', url: '/api/v1/auth/google', payload: { idToken: `fake:${email}` } })
  if (response.statusCode !== 200) throw new Error(`sign-in of ${email} failed: ${response.body}`)
  return (response.json() as { accessToken: string }).accessToken
}

export function clinicHeaders(accessToken: string, providerId: string = AN_BINH): Record<string, string> {
  return { authorization: `Bearer ${accessToken}`, 'x-provider-id': providerId }
}
