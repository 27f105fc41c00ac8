import { installedTokens, runtimeConfig, type AuthUser, type TokenProvider } from '@core'
import { stompEndpoint, useStompTopic, type StompTopic } from '@features/live'

export const APPOINTMENTS_TOPIC_PREFIX = '/topic/appointments-provider.'

export interface AppointmentsLiveOptions {
  /** The signed-in user; no connection is made without a clinic membership. */
  user: AuthUser | null
  /** The clinic being shown; @default the user's first membership */
  providerId?: string | null
  /** Called for every notice on the clinic's appointment topic. */
  onChange: () => void
  /**
   * Where the access token comes from: read at each connection attempt, and followed so that the
   * connection is renewed with a refreshed token. @default the application's token provider
   */
  tokens?: Pick<TokenProvider, 'accessToken' | 'subscribe'> | null
}

/**
 * The clinic whose topic the board follows: the clinic being shown when the user belongs to it,
 * else the first membership; none without memberships.
 */
export function followedProviderId(user: AuthUser | null, providerId: string | null | undefined): string | null {
  const memberships = user?.providers ?? []
  if (memberships.length === 0) return null
  if (providerId && memberships.some((membership) => membership.providerId === providerId)) return providerId
  return memberships[0]?.providerId ?? null
}

/** Reloads the board whenever the backend announces a change to the clinic's appointments. */
export function useAppointmentsLive(options: AppointmentsLiveOptions): StompTopic | null {
  const providerId = followedProviderId(options.user, options.providerId)
  if (providerId === null) return null
  const tokens = options.tokens === undefined ? installedTokens() : options.tokens
  return useStompTopic({
    url: stompEndpoint(runtimeConfig().apiBaseUrl, globalThis.location?.origin ?? ''),
    destination: `${APPOINTMENTS_TOPIC_PREFIX}${providerId}`,
    accessToken: () => tokens?.accessToken() ?? null,
    tokenChanges: tokens ? (listener) => tokens.subscribe((accessToken) => listener(accessToken)) : undefined,
    onMessage: () => options.onChange(),
  })
}
