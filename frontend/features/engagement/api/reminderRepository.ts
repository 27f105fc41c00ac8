import { type QueryRecord, type RepositoryCall, answerIfReadable, segment, useRepositoryCall } from '@core'
import {
  reminderPageSchema,
  reminderSchema,
  suggestionListSchema,
  summarySchema,
  type ReminderCreation,
  type ReminderEdit,
} from '../model'

const BASE = '/api/v1/reminders'

/** The reminder endpoints; reads are checked against the reminder shapes, writes are done on a 2xx answer. */
export function createReminderRepository(call: RepositoryCall) {
  const at = (id: string, action = '') => `${BASE}/${segment(id)}${action}`
  const changed = answerIfReadable(reminderSchema)
  return {
    getReminders: <F extends QueryRecord<F>>(filter?: F) => call('GET', BASE, filter ?? {}, { schema: reminderPageSchema }),
    getSummary: () => call('GET', `${BASE}/summary`, undefined, { schema: summarySchema }),
    getSuggestions: () => call('GET', `${BASE}/suggestions`, undefined, { schema: suggestionListSchema }),
    getReminderById: (id: string) => call('GET', at(id), undefined, { schema: reminderSchema }),
    createReminder: (reminder: ReminderCreation) => call('POST', BASE, reminder, { schema: changed }),
    sendNotification: (id: string) => call('POST', at(id, '/send'), undefined, { schema: changed }),
    updateReminder: (id: string, changes: ReminderEdit) => call('PATCH', at(id), changes, { schema: changed }),
    cancelReminder: (id: string) => call('PATCH', at(id, '/cancel')),
  }
}

export type ReminderRepository = ReturnType<typeof createReminderRepository>

export function useReminderRepository(): ReminderRepository {
  return createReminderRepository(useRepositoryCall())
}
