import { installedTokens, runtimeConfig, type AuthUser, type TokenProvider } from '@core'
import { stompEndpoint, useStompTopic, type StompTopic } from '@features/live'
import * as v from 'valibot'
import { chatMessageSchema, type ChatMessage } from '../model'

export const CHAT_TOPIC_PREFIX = '/topic/chat-provider.'

/**
 * The clinic whose chat topic is followed: the clinic being shown when the user belongs to it
 * (so that its messages merge into the list on screen), else the first membership; none without
 * memberships.
 */
export function chatTopicProviderId(user: AuthUser | null, currentProviderId: string | null): string | null {
  const memberships = user?.providers ?? []
  if (memberships.length === 0) return null
  if (currentProviderId && memberships.some((membership) => membership.providerId === currentProviderId)) return currentProviderId
  return memberships[0]?.providerId ?? null
}

/** A message frame's body as a chat message; null for a body that is not one. */
export function parseChatFrame(body: string): ChatMessage | null {
  let json: unknown
  try {
    json = JSON.parse(body)
  } catch {
    return null
  }
  const result = v.safeParse(chatMessageSchema, json)
  return result.success ? result.output : null
}

export interface ChatLiveOptions {
  user: AuthUser | null
  currentProviderId: string | null
  onMessage: (message: ChatMessage) => void
  tokens?: Pick<TokenProvider, 'accessToken' | 'subscribe'> | null
}

/** Follows the clinic's chat topic while the calling scope lives; null without a membership. */
export function useChatLive(options: ChatLiveOptions): StompTopic | null {
  const providerId = chatTopicProviderId(options.user, options.currentProviderId)
  if (providerId === null) return null
  const tokens = options.tokens === undefined ? installedTokens() : options.tokens
  return useStompTopic({
    url: stompEndpoint(runtimeConfig().apiBaseUrl, globalThis.location?.origin ?? ''),
    destination: `${CHAT_TOPIC_PREFIX}${providerId}`,
    accessToken: () => tokens?.accessToken() ?? null,
    tokenChanges: tokens ? (listener) => tokens.subscribe((accessToken) => listener(accessToken)) : undefined,
    onMessage: (frame) => {
      const message = parseChatFrame(frame.body)
      if (message !== null) options.onMessage(message)
    },
  })
}
