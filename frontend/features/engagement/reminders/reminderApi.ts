import { useCustomerRepository, type PetListItem } from '@features/customers'
import { useReminderRepository } from '../api/reminderRepository'
import type { Reminder, ReminderCreation, ReminderEdit, ReminderPage, ReminderSuggestion, ReminderSummary } from '../model'
import type { ReminderListQuery } from './reminderQuery'

/** The reminder screen's calls. A change answered without a readable reminder gives undefined. */
export function useReminderApi() {
  const reminders = useReminderRepository()
  const customers = useCustomerRepository()
  return {
    list: (query: ReminderListQuery): Promise<ReminderPage> => reminders.getReminders(query),
    summary: (): Promise<ReminderSummary> => reminders.getSummary(),
    suggestions: (): Promise<ReminderSuggestion[]> => reminders.getSuggestions(),
    detail: (id: string): Promise<Reminder> => reminders.getReminderById(id),
    create: async (creation: ReminderCreation): Promise<void> => {
      await reminders.createReminder(creation)
    },
    update: (id: string, edit: ReminderEdit): Promise<Reminder | undefined> => reminders.updateReminder(id, edit),
    send: (id: string): Promise<Reminder | undefined> => reminders.sendNotification(id),
    cancel: async (id: string): Promise<void> => {
      await reminders.cancelReminder(id)
    },
    pets: (): Promise<PetListItem[]> => customers.getAllProviderPets(),
  }
}

export type ReminderApi = ReturnType<typeof useReminderApi>
