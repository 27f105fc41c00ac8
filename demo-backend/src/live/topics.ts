/**
 * Live topics of a clinic and the one way application code publishes on them.
 * The broker implements `TopicPublisher`; features only see this interface.
 */
export interface TopicPublisher {
  /** Sends `body` (JSON) to every current subscriber of `destination`. */
  publish(destination: string, body: unknown): void
}

export const noPublisher: TopicPublisher = { publish: () => undefined }

const PROVIDER_TOPICS = {
  appointments: '/topic/appointments-provider.',
  chat: '/topic/chat-provider.',
} as const

export type ProviderTopicKind = keyof typeof PROVIDER_TOPICS

export function providerTopic(kind: ProviderTopicKind, providerId: string): string {
  return `${PROVIDER_TOPICS[kind]}${providerId}`
}

/** The clinic a destination belongs to, or undefined when it is not a clinic topic this backend serves. */
export function providerOfTopic(destination: string): string | undefined {
  for (const prefix of Object.values(PROVIDER_TOPICS)) {
    if (destination.startsWith(prefix)) {
      const providerId = destination.slice(prefix.length)
      return providerId === '' ? undefined : providerId
    }
  }
  return undefined
}

/** What changed about an appointment; subscribers may ignore the body and reload. */
export interface AppointmentEvent {
  type: 'APPOINTMENT_CHANGED'
  appointmentId: string
  status: string
  change: string
}

export function publishAppointmentChange(
  publisher: TopicPublisher,
  providerId: string,
  event: Omit<AppointmentEvent, 'type'>,
): void {
  publisher.publish(providerTopic('appointments', providerId), { type: 'APPOINTMENT_CHANGED', ...event })
}
