import * as v from 'valibot'
import { describe, expect, it } from 'vitest'
import { checkAnswer } from '../api/answerSchema'
import { authResponseSchema, authUserSchema, invitationPreviewSchema } from './authRecords'

const user = { email: 'lan@clinic.vn', fullName: 'Lan', avatarUrl: null }

describe('auth response', () => {
  it.each<[string, unknown, string | null]>([
    ['a complete answer', { accessToken: 'a', refreshToken: 'r', user }, null],
    ['no access token', { refreshToken: 'r', user }, 'accessToken: missing'],
    ['an empty refresh token', { accessToken: 'a', refreshToken: '', user }, 'refreshToken: Invalid length'],
    ['no user', { accessToken: 'a', refreshToken: 'r' }, 'user: missing'],
    ['a user without e-mail', { accessToken: 'a', refreshToken: 'r', user: { fullName: 'Lan' } }, 'user.email: missing'],
    ['memberships that are not a list', { accessToken: 'a', refreshToken: 'r', user: { ...user, providers: 'p1' } }, 'user.providers: Invalid type'],
    ['an HTML page', '<html>Bad gateway</html>', 'Invalid type: Expected Object but received "<html>Bad gateway</html>"'],
    ['an empty body', undefined, 'Invalid type: Expected Object but received undefined'],
  ])('%s', (_case, answer, problem) => {
    const checked = checkAnswer(authResponseSchema, answer)
    if (problem === null) expect(checked.ok).toBe(true)
    else expect(checked).toEqual({ ok: false, problem: expect.stringContaining(problem) })
  })
})

describe('auth user', () => {
  it('fills the fields the screens read and keeps the others', () => {
    const parsed = v.parse(authUserSchema, {
      email: 'lan@clinic.vn',
      fullName: null,
      phone: '0901',
      providers: [{ providerId: 'p1', providerName: null, staffRole: 'GROOMER', since: '2024' }],
    })
    expect(parsed).toEqual({
      email: 'lan@clinic.vn',
      fullName: '',
      avatarUrl: null,
      phone: '0901',
      providers: [{ providerId: 'p1', providerName: '', staffRole: 'GROOMER', since: '2024' }],
    })
  })
})

describe('invitation preview', () => {
  it.each<[string, unknown, unknown]>([
    ['a valid invitation', { providerName: 'An Bình', email: 'a@b.vn', staffRole: 'VET', valid: true }, { providerName: 'An Bình', email: 'a@b.vn', staffRole: 'VET', valid: true }],
    ['missing fields', { valid: false }, { providerName: null, email: null, staffRole: null, valid: false }],
  ])('%s', (_case, answer, expected) => {
    expect(v.parse(invitationPreviewSchema, answer)).toEqual(expected)
  })

  it('rejects a validity that is not a boolean', () => {
    expect(checkAnswer(invitationPreviewSchema, { valid: 'yes' })).toEqual({ ok: false, problem: expect.stringContaining('valid: Invalid type') })
  })
})
