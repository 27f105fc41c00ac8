import { describe, expect, it } from 'vitest'
import { ApiError } from '../api/ApiError'
import { SessionEndedError } from '../api/tokenProvider'
import {
  authFailureMessage,
  autoSelectedProviderId,
  isSessionRefused,
  isProviderMember,
  isProviderOwner,
  safeRedirectPath,
  staffRoleLabel,
} from './sessionRules'
import type { ProviderMembership } from './types'

const clinicA: ProviderMembership = { providerId: 'a', providerName: 'A', staffRole: 'OWNER' }
const clinicB: ProviderMembership = { providerId: 'b', providerName: 'B', staffRole: 'VET' }

describe('autoSelectedProviderId', () => {
  it.each<[string, ProviderMembership[] | undefined, string | null, string | null]>([
    ['nothing chosen yet takes the first membership', [clinicA, clinicB], null, 'a'],
    ['an empty choice takes the first membership', [clinicA, clinicB], '', 'a'],
    ['a choice among the memberships stays', [clinicA, clinicB], 'b', 'b'],
    ['a clinic the user left is replaced by the first membership', [clinicB, clinicA], 'gone', 'b'],
    ['no memberships keep whatever was stored', [], 'gone', 'gone'],
    ['missing memberships keep an empty choice', undefined, null, null],
  ])('%s', (_case, memberships, current, expected) => {
    expect(autoSelectedProviderId(memberships, current)).toBe(expected)
  })
})

describe('safeRedirectPath', () => {
  it.each<[unknown, string]>([
    ['/customers/42?tab=pets#notes', '/customers/42?tab=pets#notes'],
    ['/', '/'],
    ['//evil.example', '/'],
    ['https://evil.example/x', '/'],
    ['/\\evil.example', '/'],
    ['/\t/evil.example', '/'],
    ['customers', '/'],
    ['', '/'],
    [undefined, '/'],
    [['/customers'], '/'],
  ])('%j lands on %s', (value, expected) => {
    expect(safeRedirectPath(value)).toBe(expected)
  })
})

describe('membership checks', () => {
  const user = { providers: [clinicA, clinicB] }
  it.each<[string | null, boolean, boolean]>([
    ['a', true, true],
    ['b', false, true],
    ['c', false, false],
    [null, false, false],
  ])('clinic %s: owner %s, member %s', (providerId, owner, member) => {
    expect(isProviderOwner(user, providerId)).toBe(owner)
    expect(isProviderMember(user, providerId)).toBe(member)
  })

  it('a user without memberships owns nothing', () => {
    expect(isProviderOwner({}, 'a')).toBe(false)
    expect(isProviderOwner(null, 'a')).toBe(false)
  })
})

describe('authFailureMessage', () => {
  const failure = (data: unknown) => new ApiError({ method: 'POST', url: 'http://b/api/v1/auth/google', status: 403, statusText: 'Forbidden', data })

  it.each<[string, unknown, string]>([
    ['the backend message wins', failure({ message: 'Tài khoản chưa được mời.' }), 'Tài khoản chưa được mời.'],
    ['without one, the failure line', failure('<html>'), '[POST] "http://b/api/v1/auth/google": 403 Forbidden'],
    ['an empty backend message is ignored', failure({ message: '' }), '[POST] "http://b/api/v1/auth/google": 403 Forbidden'],
    ['a plain error shows its text', new Error('offline'), 'offline'],
    ['anything else shows the fallback', 'weird', 'Google login failed'],
  ])('%s', (_case, error, expected) => {
    expect(authFailureMessage(error, 'Google login failed')).toBe(expected)
  })
})

describe('staffRoleLabel', () => {
  it.each<[string | null, string]>([
    ['OWNER', 'Chủ phòng khám'],
    ['VET', 'Bác sĩ'],
    ['RECEPTIONIST', 'Lễ tân'],
    ['STAFF', 'Nhân viên'],
    ['GROOMER', 'GROOMER'],
    ['toString', 'toString'],
    [null, ''],
  ])('%s → %s', (role, label) => {
    expect(staffRoleLabel(role)).toBe(label)
  })
})

describe('whether a failed current-user call refuses the sign-in', () => {
  const answered = (status: number, statusText = '') => new ApiError({ method: 'GET', url: '/api/v1/auth/me', status, statusText })
  it.each<[string, unknown, boolean]>([
    ['401 after a refresh', answered(401), true],
    ['403', answered(403), true],
    ['404', answered(404), true],
    ['no answer', new ApiError({ method: 'GET', url: '/api/v1/auth/me', cause: new TypeError('Load failed') }), false],
    ['500', answered(500), false],
    ['503', answered(503), false],
    ['408', answered(408), false],
    ['429', answered(429), false],
    ['an answer of another shape', new ApiError({ method: 'GET', url: '/me', status: 200, statusText: 'OK', invalidAnswer: 'email: Invalid type' }), false],
    ['a sign-out in another window', new SessionEndedError(), false],
    ['a programming error', new TypeError('x is undefined'), false],
  ])('%s → %s', (_case, error, refused) => {
    expect(isSessionRefused(error)).toBe(refused)
  })
})
