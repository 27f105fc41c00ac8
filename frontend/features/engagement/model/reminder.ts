import * as v from 'valibot'
import { listOf, pageOf, type ReadPage } from '@core'

/**
 * Wire shapes of the reminder endpoints. Optional texts accept absent, null or empty alike;
 * `id`, `status` and `dueDate` are what every row depends on.
 */
const text = v.nullish(v.string())
const count = v.nullish(v.number())

export const sendLogSchema = v.object({
  id: v.union([v.string(), v.number()]),
  channel: text,
  status: text,
  statusLabel: text,
  sourceLabel: text,
  sentAt: text,
  content: text,
})
export type SendLog = v.InferOutput<typeof sendLogSchema>

export const reminderSchema = v.object({
  id: v.string(),
  petId: text,
  pet: v.nullish(v.object({ name: text, species: text, avatarUrl: text })),
  customer: v.nullish(v.object({ fullName: text })),
  type: v.string(),
  title: v.optional(v.nullable(v.string()), ''),
  dueDate: v.string(),
  channels: v.optional(v.nullable(v.array(v.string())), []),
  note: text,
  status: v.string(),
  sentNotificationAt: text,
  ownerApproved: v.optional(v.nullable(v.boolean()), false),
  sendLogs: v.optional(v.nullable(v.array(sendLogSchema)), []),
})
export type Reminder = v.InferOutput<typeof reminderSchema>

export const reminderPageSchema = pageOf(reminderSchema, 'reminder')
export type ReminderPage = ReadPage<Reminder>

const breakdownSchema = v.object({ key: v.string(), label: text, count: count, percent: count })
export type Breakdown = v.InferOutput<typeof breakdownSchema>

export const summarySchema = v.object({
  total: count,
  dueSoon: count,
  overdue: count,
  doneThisWeek: count,
  totalDeltaPercent: count,
  dueSoonDeltaPercent: count,
  overdueDeltaPercent: count,
  doneThisWeekDeltaPercent: count,
  byType: v.optional(v.nullable(v.array(breakdownSchema)), []),
  byChannel: v.optional(v.nullable(v.array(breakdownSchema)), []),
  resendCooldownHours: count,
})
export type ReminderSummary = v.InferOutput<typeof summarySchema>

export const suggestionSchema = v.object({
  petId: v.string(),
  petName: text,
  petSpecies: text,
  petAvatarUrl: text,
  customerName: text,
  type: v.string(),
  typeLabel: text,
  lastVisitDate: text,
  lastTitle: text,
  suggestedDueDate: v.string(),
  daysUntilDue: v.optional(v.nullable(v.number()), 0),
  overdue: v.optional(v.nullable(v.boolean()), false),
})
export const suggestionListSchema = listOf(suggestionSchema, 'reminder suggestion')
export type ReminderSuggestion = v.InferOutput<typeof suggestionSchema>

/** What a new reminder sends. */
export interface ReminderCreation {
  petId: string
  type: string
  title: string
  dueDate: string
  channels: string[]
  note?: string
}

/** What an edited reminder sends. */
export interface ReminderEdit {
  title: string
  dueDate: string
  /** Left out when the user did not change it, so the stored note stays. */
  note?: string
}
