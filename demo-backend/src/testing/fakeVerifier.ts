import type { IdTokenVerifier } from '../auth/routes.ts'

/** Test verifier: an ID token "fake:<email>" stands for that Google account; anything else is refused. */
export const fakeVerifier: IdTokenVerifier = async (idToken) => {
  if (!idToken.startsWith('fake:')) throw new Error('signature check failed')
  return { email: idToken.slice('fake:'.length), name: 'Người dùng thử' }
}
