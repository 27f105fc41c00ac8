import type { ApiRecord } from '@core'

/** Records of reminders, chat, notifications and care guides as the repositories hand them over. */
export type ReminderRecord = ApiRecord
export type ReminderDraft = ApiRecord
export type ReminderChanges = ApiRecord
export type ReminderSummary = ApiRecord
export type ReminderSuggestion = ApiRecord
export type Conversation = ApiRecord
export type ChatMessage = ApiRecord
export type UserNotification = ApiRecord
export type CareGuide = ApiRecord
export type CareGuideDraft = ApiRecord
export type CareGuideGenerationRequest = ApiRecord
export type CareGuideCoverUpload = ApiRecord
export type DevicePlatform = 'WEB' | (string & {})
