import { randomBytes } from 'node:crypto'
import type { DemoGoogleAccount } from './idToken.ts'

/** What an authorization code was issued for; checked again when it is redeemed. */
export interface AuthorizationGrant {
  clientId: string
  redirectUri: string
  codeChallenge: string
  scope: string
  account: DemoGoogleAccount
  /** Milliseconds since the epoch. */
  expiresAt: number
}

/** One-time, short-lived authorization codes held in memory. */
export class AuthorizationCodes {
  private readonly grants = new Map<string, AuthorizationGrant>()

  constructor(
    private readonly lifetimeMs: number,
    private readonly now: () => number,
  ) {}

  issue(grant: Omit<AuthorizationGrant, 'expiresAt'>): string {
    this.dropExpired()
    // Shaped like Google's codes ("4/0A..."): the slash must survive URL encoding.
    const code = `4/0${randomBytes(32).toString('base64url')}`
    this.grants.set(code, { ...grant, expiresAt: this.now() + this.lifetimeMs })
    return code
  }

  /** Removes the code whatever happens next: a code is tried at most once. */
  redeem(code: string): AuthorizationGrant | undefined {
    const grant = this.grants.get(code)
    this.grants.delete(code)
    if (grant === undefined || grant.expiresAt <= this.now()) return undefined
    return grant
  }

  private dropExpired(): void {
    const now = this.now()
    for (const [code, grant] of this.grants) {
      if (grant.expiresAt <= now) this.grants.delete(code)
    }
  }
}
