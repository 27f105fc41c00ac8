import { checkAnswer, segment, useRepositoryCall, type AnswerSchema, type RepositoryCall } from '@core'
import { useCustomerRepository, type CustomerRepository } from '@features/customers'
import { useReminderRepository, type ReminderRepository } from './reminderRepository'
import {
  chatAppointmentPageSchema,
  chatAppointmentSchema,
  chatCustomerSchema,
  chatReminderSchema,
  type ChatAppointment,
  type ChatCustomer,
  type ChatReminder,
} from '../model'
import * as v from 'valibot'

const APPOINTMENTS = '/api/v1/appointments'
/** Customers offered as new conversations come in one page of this size. */
export const CUSTOMER_PAGE_SIZE = 500

function checked<T>(schema: AnswerSchema<T>, body: unknown, what: string): T {
  const result = checkAnswer(schema, body)
  if (!result.ok) throw new Error(`Unexpected ${what}: ${result.problem}`)
  return result.value
}

/** What the messages screen reads around a conversation: the customer, appointments and reminders. */
export function createChatContextRepository(call: RepositoryCall, customers: CustomerRepository, reminders: ReminderRepository) {
  return {
    async getProviderCustomers(): Promise<ChatCustomer[]> {
      const page = await customers.getProviderCustomers({ page: 0, size: CUSTOMER_PAGE_SIZE })
      return checked(v.array(chatCustomerSchema), page.items ?? [], 'customer list')
    },
    async getProviderCustomerById(id: string): Promise<ChatCustomer> {
      return checked(chatCustomerSchema, await customers.getProviderCustomerById(id), 'customer')
    },
    /** The customer's appointments from `from` on (at most 20). */
    async getUpcomingAppointments(customerId: string, from: Date): Promise<ChatAppointment[]> {
      const page = await call<v.InferOutput<typeof chatAppointmentPageSchema>>(
        'GET',
        APPOINTMENTS,
        { customerId, dateFrom: from.toISOString(), size: 20 },
        { schema: chatAppointmentPageSchema },
      )
      return page.items
    },
    getAppointmentDetails: (id: string) =>
      call<ChatAppointment>('GET', `${APPOINTMENTS}/${segment(id)}`, undefined, { schema: chatAppointmentSchema }),
    async getReminderById(id: string): Promise<ChatReminder> {
      return checked(chatReminderSchema, await reminders.getReminderById(id), 'reminder')
    },
  }
}

export type ChatContextRepository = ReturnType<typeof createChatContextRepository>

export function useChatContextRepository(): ChatContextRepository {
  return createChatContextRepository(useRepositoryCall(), useCustomerRepository(), useReminderRepository())
}
