import { type Page, type QueryRecord, type RepositoryCall, segment, useRepositoryCall } from '@core'
import type { ReminderRecord, ReminderDraft, ReminderChanges, ReminderSummary, ReminderSuggestion } from './engagementRecords'

const BASE = '/api/v1/reminders'

export function createReminderRepository(call: RepositoryCall) {
  const at = (id: string, action = '') => `${BASE}/${segment(id)}${action}`
  return {
    getReminders: <F extends QueryRecord<F>>(filter?: F) => call<Page<ReminderRecord>>('GET', BASE, filter ?? {}),
    getSummary: () => call<ReminderSummary>('GET', `${BASE}/summary`),
    getSuggestions: () => call<ReminderSuggestion[]>('GET', `${BASE}/suggestions`),
    getReminderById: (id: string) => call<ReminderRecord>('GET', at(id)),
    createReminder: (reminder: ReminderDraft) => call<ReminderRecord>('POST', BASE, reminder),
    sendNotification: (id: string) => call<unknown>('POST', at(id, '/send')),
    updateReminder: (id: string, changes: ReminderChanges) => call<ReminderRecord>('PATCH', at(id), changes),
    cancelReminder: (id: string) => call<unknown>('PATCH', at(id, '/cancel')),
  }
}

export type ReminderRepository = ReturnType<typeof createReminderRepository>

export function useReminderRepository(): ReminderRepository {
  return createReminderRepository(useRepositoryCall())
}
