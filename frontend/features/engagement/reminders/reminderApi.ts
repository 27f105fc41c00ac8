import { checkAnswer, type AnswerSchema } from '@core'
import { useCustomerRepository } from '@features/customers'
import { useReminderRepository } from '../api/reminderRepository'
import {
  petOptionListSchema,
  reminderPageSchema,
  reminderSchema,
  suggestionListSchema,
  summarySchema,
  type PetOption,
  type Reminder,
  type ReminderPage,
  type ReminderSuggestion,
  type ReminderSummary,
} from './reminderSchema'
import type { ReminderListQuery } from './reminderQuery'

/** Raised when an answer arrives in a shape the screen cannot show. */
export class UnexpectedAnswerError extends Error {
  override readonly name = 'UnexpectedAnswerError'
}

async function checked<T>(schema: AnswerSchema<T>, answer: Promise<unknown>, what: string): Promise<T> {
  const result = checkAnswer(schema, await answer)
  if (!result.ok) throw new UnexpectedAnswerError(`Unexpected ${what} answer: ${result.problem}`)
  return result.value
}

export interface ReminderCreation {
  petId: string
  type: string
  title: string
  dueDate: string
  channels: string[]
  note?: string
}

export interface ReminderEdit {
  title: string
  dueDate: string
  /** Left out when the user did not change it, so the stored note stays. */
  note?: string
}

/** The reminder screen's calls, with answers checked against the reminder shapes. */
export function useReminderApi() {
  const reminders = useReminderRepository()
  const customers = useCustomerRepository()
  return {
    list: (query: ReminderListQuery): Promise<ReminderPage> => checked(reminderPageSchema, reminders.getReminders(query), 'reminder list'),
    summary: (): Promise<ReminderSummary> => checked(summarySchema, reminders.getSummary(), 'reminder summary'),
    suggestions: (): Promise<ReminderSuggestion[]> => checked(suggestionListSchema, reminders.getSuggestions(), 'suggestion'),
    detail: (id: string): Promise<Reminder> => checked(reminderSchema, reminders.getReminderById(id), 'reminder'),
    create: async (creation: ReminderCreation): Promise<void> => {
      await reminders.createReminder({ ...creation })
    },
    update: (id: string, edit: ReminderEdit): Promise<Reminder> =>
      checked(reminderSchema, reminders.updateReminder(id, { ...edit }), 'reminder'),
    send: (id: string): Promise<Reminder> => checked(reminderSchema, reminders.sendNotification(id), 'reminder'),
    cancel: async (id: string): Promise<void> => {
      await reminders.cancelReminder(id)
    },
    pets: (): Promise<PetOption[]> => checked(petOptionListSchema, customers.getAllProviderPets(), 'pet'),
  }
}

export type ReminderApi = ReturnType<typeof useReminderApi>
