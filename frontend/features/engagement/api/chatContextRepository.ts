import { useAppointmentRepository, type Appointment, type AppointmentRepository } from '@features/appointments'
import { useCustomerRepository, type Customer, type CustomerRepository } from '@features/customers'
import type { Reminder } from '../model'
import { useReminderRepository, type ReminderRepository } from './reminderRepository'

/** Customers offered as new conversations come in one page of this size. */
export const CUSTOMER_PAGE_SIZE = 500

/** What the messages screen reads around a conversation: the customer, appointments and reminders. */
export function createChatContextRepository(appointments: AppointmentRepository, customers: CustomerRepository, reminders: ReminderRepository) {
  return {
    async getProviderCustomers(): Promise<Customer[]> {
      return (await customers.getProviderCustomers({ page: 0, size: CUSTOMER_PAGE_SIZE })).items
    },
    getProviderCustomerById: (id: string): Promise<Customer> => customers.getProviderCustomerById(id),
    /** The customer's appointments from `from` on (at most 20). */
    async getUpcomingAppointments(customerId: string, from: Date): Promise<Appointment[]> {
      return (await appointments.getAppointments({ customerId, dateFrom: from.toISOString(), size: 20 })).items
    },
    getAppointmentDetails: (id: string): Promise<Appointment> => appointments.getAppointmentDetails(id),
    getReminderById: (id: string): Promise<Reminder> => reminders.getReminderById(id),
  }
}

export type ChatContextRepository = ReturnType<typeof createChatContextRepository>

export function useChatContextRepository(): ChatContextRepository {
  return createChatContextRepository(useAppointmentRepository(), useCustomerRepository(), useReminderRepository())
}
