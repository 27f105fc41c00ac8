import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, OWNER, PINNED_NOW, RECEPTIONIST, signIn, startDemo } from '../testing/demoSession.ts'

let server: DemoServer
let owner: Record<string, string>
let receptionist: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  owner = clinicHeaders(await signIn(server.app, OWNER))
  receptionist = clinicHeaders(await signIn(server.app, RECEPTIONIST))
})

afterEach(async () => {
  await server.app.close()
})

type Method = 'GET' | 'POST' | 'PATCH' | 'DELETE'
const call = (headers: Record<string, string>, method: Method, url: string, payload?: object) =>
  server.app.inject({ method, url, headers, payload })

const VET_STAFF = 'staff-prov-an-binh-user-vet'
const OWNER_STAFF = 'staff-prov-an-binh-user-owner'

describe('staff management', () => {
  it.each([
    ['change a role', 'PATCH', `/api/v1/provider/staff/${VET_STAFF}/role`, { staffRole: 'STAFF' }],
    ['remove a member', 'DELETE', `/api/v1/provider/staff/${VET_STAFF}`, undefined],
    ['invite', 'POST', '/api/v1/provider/staff/invite', { email: 'moi@gmail.com', staffRole: 'VET' }],
    ['revoke an invitation', 'DELETE', '/api/v1/provider/staff/invites/invite-open', undefined],
  ] as const)('a receptionist may not %s (403 with a message)', async (_name, method, url, payload) => {
    const response = await call(receptionist, method, url, payload)
    expect(response.statusCode).toBe(403)
    expect(response.json().message).toContain('Chỉ chủ phòng khám')
  })

  it('lets the owner change a role and remove a member', async () => {
    expect((await call(owner, 'PATCH', `/api/v1/provider/staff/${VET_STAFF}/role`, { staffRole: 'RECEPTIONIST' })).statusCode).toBe(200)
    const staff = (await call(owner, 'GET', '/api/v1/provider/staff')).json() as { staffId: string; staffRole: string }[]
    expect(staff.find((member) => member.staffId === VET_STAFF)?.staffRole).toBe('RECEPTIONIST')
    expect((await call(owner, 'DELETE', `/api/v1/provider/staff/${VET_STAFF}`)).statusCode).toBe(204)
    const after = (await call(owner, 'GET', '/api/v1/provider/staff')).json() as { staffId: string }[]
    expect(after.map((member) => member.staffId)).not.toContain(VET_STAFF)
  })

  it.each([
    ['removing', 'DELETE', `/api/v1/provider/staff/${OWNER_STAFF}`, undefined],
    ['demoting', 'PATCH', `/api/v1/provider/staff/${OWNER_STAFF}/role`, { staffRole: 'VET' }],
  ] as const)('refuses %s the last owner', async (_name, method, url, payload) => {
    const response = await call(owner, method, url, payload)
    expect(response.statusCode).toBe(409)
    expect(response.json().message).toContain('chủ phòng khám duy nhất')
  })

  it('refuses an unknown role', async () => {
    const response = await call(owner, 'PATCH', `/api/v1/provider/staff/${VET_STAFF}/role`, { staffRole: 'ADMIN' })
    expect(response.statusCode).toBe(400)
  })
})

describe('invitations', () => {
  const preview = async (token: string) =>
    (await server.app.inject({ method: 'GET', url: `/api/v1/auth/staff-invites/${token}` })).json() as { valid: boolean; email: string | null }

  it('lists only open, unexpired invitations with their tokens', async () => {
    const invites = (await call(receptionist, 'GET', '/api/v1/provider/staff/invites')).json() as { id: string; token: string }[]
    expect(invites).toEqual([expect.objectContaining({ id: 'invite-open', token: 'inv-open-7f3a9c2e', email: 'khach.moi@gmail.com', staffRole: 'VET' })])
  })

  it('issues an unguessable token that previews, then previews as invalid once revoked', async () => {
    const created = await call(owner, 'POST', '/api/v1/provider/staff/invite', { email: ' moi@gmail.com ', staffRole: 'RECEPTIONIST' })
    expect(created.statusCode, created.body).toBe(201)
    const invitation = created.json() as { id: string; token: string; email: string; expiresAt: string }
    expect(invitation.email).toBe('moi@gmail.com')
    expect(invitation.token).toMatch(/^[A-Za-z0-9_-]{32}$/)
    expect(Date.parse(invitation.expiresAt)).toBe(PINNED_NOW + 7 * 24 * 3600_000)
    expect(await preview(invitation.token)).toMatchObject({ valid: true, email: 'moi@gmail.com' })
    expect((await call(owner, 'DELETE', `/api/v1/provider/staff/invites/${invitation.id}`)).statusCode).toBe(204)
    expect(await preview(invitation.token)).toMatchObject({ valid: false })
    expect((await call(owner, 'DELETE', `/api/v1/provider/staff/invites/${invitation.id}`)).statusCode).toBe(404)
  })

  it('previews an accepted invitation as invalid', async () => {
    const accepted = await server.app.inject({ method: 'POST', url: '/api/v1/auth/staff-invites/accept', payload: { token: 'inv-open-7f3a9c2e', idToken: 'fake:khach.moi@gmail.com' } })
    expect(accepted.statusCode, accepted.body).toBe(200)
    expect(await preview('inv-open-7f3a9c2e')).toMatchObject({ valid: false })
  })

  it.each([
    ['an invalid e-mail', { email: 'moi@', staffRole: 'VET' }, 400],
    ['no role', { email: 'moi@gmail.com' }, 400],
    ['a current member', { email: 'MINH.tran@anbinhvet.vn', staffRole: 'VET' }, 409],
  ])('refuses %s', async (_name, payload, status) => {
    const response = await call(owner, 'POST', '/api/v1/provider/staff/invite', payload)
    expect(response.statusCode).toBe(status)
    expect(response.json().message).toEqual(expect.any(String))
  })
})
