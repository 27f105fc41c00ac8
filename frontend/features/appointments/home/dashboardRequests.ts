import { isSameDay } from 'date-fns'
import { useCustomerRepository } from '@features/customers'
import { useChatRepository, useReminderRepository } from '@features/engagement'
import { useAppointmentRepository } from '../api/appointmentRepository'
import { pendingCountQuery, sevenDaysQuery, todayQuery, watchedPetsCustomerQuery } from '../dashboard'

/** The requests the dashboard opens with, started at `at`. */
export function startDashboardRequests(at: Date) {
  const appointments = useAppointmentRepository()
  return {
    at,
    today: appointments.getAppointments(todayQuery(at)),
    pending: appointments.getAppointments(pendingCountQuery()),
    week: appointments.getAppointments(sevenDaysQuery(at)),
    summary: useReminderRepository().getSummary(),
    conversations: useChatRepository().getConversations(),
    petOwners: useCustomerRepository().getProviderCustomers(watchedPetsCustomerQuery()),
  }
}

export type DashboardRequests = ReturnType<typeof startDashboardRequests>

/** Requests started at start-up serve the dashboard this long at most (and on the same day). */
export const EARLY_REQUESTS_LIFETIME_MS = 30_000

let early: DashboardRequests | null = null

/**
 * Starts the dashboard's requests while its code and the layout are still loading (the first
 * screen's loader calls it when a stored sign-in leads to the dashboard), so that the screen
 * draws once, with its figures, instead of empty first.
 */
export function prefetchDashboard(at: Date = new Date()): void {
  const requests = startDashboardRequests(at)
  // Should nobody come for them (the stored sign-in turned out expired), their failures are not
  // unhandled; whoever takes them still sees the failure.
  for (const request of Object.values(requests)) {
    if (request instanceof Promise) request.catch(() => undefined)
  }
  early = requests
}

/** The dashboard's requests for `at`: the early ones once, while fresh, otherwise new ones. */
export function dashboardRequests(at: Date): DashboardRequests {
  const taken = early
  early = null
  const fresh =
    taken !== null &&
    at.getTime() - taken.at.getTime() >= 0 &&
    at.getTime() - taken.at.getTime() < EARLY_REQUESTS_LIFETIME_MS &&
    isSameDay(at, taken.at)
  return fresh ? taken : startDashboardRequests(at)
}
