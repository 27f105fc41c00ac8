import { randomBytes } from 'node:crypto'

interface AccessGrant {
  userId: string
  expiresAt: number
}

interface RefreshGrant {
  userId: string
  expiresAt: number
  /** Set once the token has been exchanged or revoked; it never works again. */
  spent: boolean
}

export interface TokenPair {
  accessToken: string
  refreshToken: string
}

export interface TokenLifetimes {
  accessTokenTtlSeconds: number
  refreshTokenTtlSeconds: number
}

function newToken(prefix: string): string {
  return `${prefix}.${randomBytes(24).toString('base64url')}`
}

/**
 * Opaque bearer tokens with rotating refresh tokens: every refresh spends the
 * refresh token it was given and hands out a new pair.
 */
export class TokenService {
  private readonly access = new Map<string, AccessGrant>()
  private readonly refresh = new Map<string, RefreshGrant>()

  constructor(
    private readonly lifetimes: TokenLifetimes,
    private readonly now: () => number = Date.now,
  ) {}

  issue(userId: string): TokenPair {
    const accessToken = newToken('at')
    const refreshToken = newToken('rt')
    const now = this.now()
    this.access.set(accessToken, { userId, expiresAt: now + this.lifetimes.accessTokenTtlSeconds * 1000 })
    this.refresh.set(refreshToken, { userId, expiresAt: now + this.lifetimes.refreshTokenTtlSeconds * 1000, spent: false })
    return { accessToken, refreshToken }
  }

  /** The user an access token belongs to, or undefined when it is unknown or expired. */
  userForAccessToken(accessToken: string): string | undefined {
    const grant = this.access.get(accessToken)
    if (grant === undefined) return undefined
    if (grant.expiresAt <= this.now()) {
      this.access.delete(accessToken)
      return undefined
    }
    return grant.userId
  }

  /** Spends a refresh token and returns the user with a fresh pair, or undefined when it is not usable. */
  rotate(refreshToken: string): { userId: string; tokens: TokenPair } | undefined {
    const grant = this.refresh.get(refreshToken)
    if (grant === undefined || grant.spent || grant.expiresAt <= this.now()) return undefined
    grant.spent = true
    return { userId: grant.userId, tokens: this.issue(grant.userId) }
  }

  /** Revokes one refresh token, or every token of its user when `allDevices` is set. */
  revoke(refreshToken: string, allDevices: boolean): void {
    const grant = this.refresh.get(refreshToken)
    if (grant === undefined) return
    grant.spent = true
    if (allDevices) this.revokeUser(grant.userId)
  }

  revokeUser(userId: string): void {
    for (const grant of this.refresh.values()) if (grant.userId === userId) grant.spent = true
    for (const [token, grant] of this.access) if (grant.userId === userId) this.access.delete(token)
  }

  /** Test support: every access token expires now, refresh tokens stay usable. */
  expireAccessTokens(): void {
    this.access.clear()
  }

  /** Test support: every refresh token stops working. */
  revokeAllRefreshTokens(): void {
    for (const grant of this.refresh.values()) grant.spent = true
  }

  clear(): void {
    this.access.clear()
    this.refresh.clear()
  }
}
