import { computed, ref, shallowRef } from 'vue'
import { SnackbarQueue } from '@ui'
import { useAppointmentRepository } from '../api/appointmentRepository'
import type { Appointment } from '../model'
import { dashboardRequests, type DashboardRequests } from './dashboardRequests'
import {
  DEFAULT_TOP_SERVICES_PERIOD,
  readReminderFigures,
  reminderItems,
  statCards,
  todayRows,
  topServices,
  topServicesQuery,
  unreadMessageCount,
  urgentItems,
  watchedPets,
  weekChart,
  type AppointmentRangeQuery,
  type PendingCountQuery,
  type ReminderFigures,
  type TodayRow,
  type TopService,
  type TopServicesPeriod,
  type WatchedPet,
} from '../dashboard'

export const DASHBOARD_LOAD_FAILED = 'Không thể tải dữ liệu tổng quan'

export interface DashboardOptions {
  /** @default the current time */
  now?: () => Date
}

/** The home screen's data: every backend call it makes, and the figures computed from them. */
export function useDashboard(options: DashboardOptions = {}) {
  const appointments = useAppointmentRepository()
  const now = options.now ?? (() => new Date())

  const rows = shallowRef<TodayRow[]>([])
  const todayTotal = ref(0)
  const pendingCount = ref(0)
  const weekItems = shallowRef<Appointment[]>([])
  const reminders = shallowRef<ReminderFigures | undefined>(undefined)
  const unreadCount = ref(0)
  const pets = shallowRef<WatchedPet[]>([])
  const period = ref<TopServicesPeriod>(DEFAULT_TOP_SERVICES_PERIOD)
  const services = shallowRef<TopService[]>([])
  const chartDate = ref(now())
  /** Ends every period request but the latest one. */
  let periodRequest = 0

  const listAppointments = (query: AppointmentRangeQuery | PendingCountQuery) => appointments.getAppointments(query)

  async function loadPets(petOwners: DashboardRequests['petOwners']): Promise<void> {
    try {
      const page = await petOwners
      pets.value = watchedPets(page?.items ?? [])
    } catch (error) {
      console.error('Load pets to watch failed:', error)
    }
  }

  async function load(): Promise<void> {
    const requests = dashboardRequests(now())
    const { at } = requests
    void loadPets(requests.petOwners)
    const [today, pending, week, summary, conversations] = await Promise.allSettled([
      requests.today,
      requests.pending,
      requests.week,
      requests.summary,
      requests.conversations,
    ])
    if (today.status === 'rejected' || pending.status === 'rejected' || week.status === 'rejected') {
      const failure = [today, pending, week].find((result) => result.status === 'rejected')
      console.error('Load dashboard failed:', failure?.status === 'rejected' ? failure.reason : undefined)
      SnackbarQueue.error(DASHBOARD_LOAD_FAILED)
      return
    }
    chartDate.value = at
    rows.value = todayRows(today.value.items)
    todayTotal.value = today.value.totalElements
    pendingCount.value = pending.value.totalElements
    weekItems.value = week.value.items
    reminders.value = readReminderFigures(summary.status === 'fulfilled' ? summary.value : undefined)
    unreadCount.value = unreadMessageCount(conversations.status === 'fulfilled' ? conversations.value : [])
    if (period.value === 7) services.value = topServices(week.value.items)
  }

  /** Shows the top services of the last `days` days; the chosen period again changes nothing. */
  async function choosePeriod(days: TopServicesPeriod): Promise<void> {
    if (days === period.value) return
    period.value = days
    const request = ++periodRequest
    if (days === 7) {
      services.value = topServices(weekItems.value)
      return
    }
    try {
      const page = await listAppointments(topServicesQuery(days, now()))
      if (request === periodRequest) services.value = topServices(page.items)
    } catch (error) {
      console.error(`Load top services of ${days} days failed:`, error)
    }
  }

  const cards = computed(() =>
    statCards({ todayTotal: todayTotal.value, pendingCount: pendingCount.value, todayRows: rows.value, reminders: reminders.value }),
  )
  const urgent = computed(() =>
    urgentItems({ pendingCount: pendingCount.value, todayRows: rows.value, overdue: reminders.value?.overdue ?? 0 }),
  )
  const reminderLinks = computed(() => reminderItems({ dueSoon: reminders.value?.dueSoon ?? 0, unreadCount: unreadCount.value }))
  const chart = computed(() => weekChart(weekItems.value, chartDate.value))

  return { rows, cards, urgent, reminderLinks, chart, services, period, pets, load, choosePeriod }
}
