import * as v from 'valibot'
import { listOf } from '@core'

/** One entry of the notification list; `createdAt` comes as an ISO text or epoch milliseconds. */
export const userNotificationSchema = v.object({
  id: v.string(),
  type: v.nullish(v.string(), ''),
  title: v.nullish(v.string(), ''),
  content: v.nullish(v.string(), ''),
  read: v.nullish(v.boolean(), false),
  createdAt: v.nullish(v.union([v.string(), v.number()])),
  targetId: v.nullish(v.string()),
  redirectLink: v.nullish(v.string()),
})
export type UserNotificationEntry = v.InferOutput<typeof userNotificationSchema>

export const userNotificationListSchema = listOf(userNotificationSchema, 'notification')

/** The platform a device token is registered for. */
export type DevicePlatform = 'WEB' | (string & {})
