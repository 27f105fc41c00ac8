import { AUTH_TOKEN_KEY } from '@core/api'
import { runtimeConfig } from '@core/config/runtimeConfig'
import type { AuthUser } from '@core/api'
import { stompEndpoint } from '@features/live/stompEndpoint'
import { useStompTopic, type StompTopic } from '@features/live/useStompTopic'

export const APPOINTMENTS_TOPIC_PREFIX = '/topic/appointments-provider.'

export interface AppointmentsLiveOptions {
  /** The signed-in user; no connection is made without a clinic membership. */
  user: AuthUser | null
  /** The clinic being shown; @default the user's first membership */
  providerId?: string | null
  /** Called for every notice on the clinic's appointment topic. */
  onChange: () => void
  /** The current access token; @default the stored "auth_token" */
  accessToken?: () => string | null
}

function storedAccessToken(): string | null {
  try {
    return globalThis.localStorage?.getItem(AUTH_TOKEN_KEY) || null
  } catch {
    return null
  }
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
  return useStompTopic({
    url: stompEndpoint(runtimeConfig().apiBaseUrl, globalThis.location?.origin ?? ''),
    destination: `${APPOINTMENTS_TOPIC_PREFIX}${providerId}`,
    accessToken: options.accessToken ?? storedAccessToken,
    onMessage: () => options.onChange(),
  })
}
