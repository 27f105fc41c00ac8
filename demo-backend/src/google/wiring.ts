import type { IdTokenVerifier } from '../auth/routes.ts'
import type { GoogleSettings } from '../config.ts'
import type { SeedData } from '../seed/index.ts'
import { mintDemoIdToken, verifyDemoIdToken, type DemoGoogleAccount } from './idToken.ts'
import type { GoogleStandInConfig } from './standIns.ts'

/** A Google account that no clinic knows, offered to show how a refused sign-in looks. */
export const UNKNOWN_GOOGLE_ACCOUNT: DemoGoogleAccount = { email: 'nguoi.la@gmail.com', name: 'Người Lạ', picture: '' }

/** The Google accounts the stand-ins offer: the sample staff, plus one unknown account. */
export function demoGoogleAccounts(data: SeedData): DemoGoogleAccount[] {
  return [
    ...data.users.map((user) => ({ email: user.email, name: user.fullName, picture: user.avatarUrl ?? '' })),
    UNKNOWN_GOOGLE_ACCOUNT,
  ]
}

export function standInConfig(settings: GoogleSettings, accounts: DemoGoogleAccount[]): GoogleStandInConfig {
  return {
    clientId: settings.desktopClientId,
    clientSecret: settings.desktopClientSecret,
    webClientId: settings.webClientId,
    issuer: settings.issuer,
    signingKey: settings.signingKey,
    accounts,
  }
}

/** Accepts ID tokens signed by the stand-ins for the desktop or the web client. */
export function demoIdTokenVerifier(settings: GoogleSettings): IdTokenVerifier {
  return async (idToken) => {
    const claims = verifyDemoIdToken(idToken, {
      audiences: [settings.desktopClientId, settings.webClientId].filter((audience) => audience !== ''),
      issuer: settings.issuer,
      key: settings.signingKey,
    })
    return { email: claims.email, name: claims.name, picture: claims.picture }
  }
}

export function demoIdTokenMinter(settings: GoogleSettings) {
  return (account: DemoGoogleAccount, audience: string): string =>
    mintDemoIdToken({ account, audience, issuer: settings.issuer, key: settings.signingKey })
}
