import { afterEach, describe, expect, it, vi } from 'vitest'
import { dashboardRequests, EARLY_REQUESTS_LIFETIME_MS, prefetchDashboard } from './dashboardRequests'

const calls = vi.hoisted(() => ({ appointments: 0, fail: false }))
vi.mock('../api/appointmentRepository', () => ({
  useAppointmentRepository: () => ({
    getAppointments: () => {
      calls.appointments += 1
      return calls.fail ? Promise.reject(new Error('offline')) : Promise.resolve({ items: [], totalElements: 0 })
    },
  }),
}))
vi.mock('@features/customers', () => ({ useCustomerRepository: () => ({ getProviderCustomers: () => Promise.resolve(undefined) }) }))
vi.mock('@features/engagement', () => ({
  useReminderRepository: () => ({ getSummary: () => Promise.resolve({}) }),
  useChatRepository: () => ({ getConversations: () => Promise.resolve([]) }),
}))

const started = new Date(2026, 11, 16, 8, 0, 0)
const later = (ms: number) => new Date(started.getTime() + ms)

describe('dashboardRequests', () => {
  afterEach(() => {
    calls.fail = false
    dashboardRequests(started) // drops anything left early
    calls.appointments = 0
  })

  it('serves the requests started early, once', () => {
    prefetchDashboard(started)
    expect(dashboardRequests(later(800)).at).toEqual(started)
    expect(calls.appointments).toBe(3)
    expect(dashboardRequests(later(900)).at).toEqual(later(900))
    expect(calls.appointments).toBe(6)
  })

  it.each([
    ['too old', started, later(EARLY_REQUESTS_LIFETIME_MS)],
    ['from the day before', new Date(2026, 11, 15, 23, 59, 50), new Date(2026, 11, 16, 0, 0, 5)],
    ['from later than asked (the clock went back)', later(5000), started],
  ])('starts fresh requests when the early ones are %s', (_case, earlyAt, takenAt) => {
    prefetchDashboard(earlyAt)
    expect(dashboardRequests(takenAt).at).toEqual(takenAt)
    expect(calls.appointments).toBe(6)
  })

  it('keeps an early failure for whoever takes the requests, without an unhandled rejection', async () => {
    calls.fail = true
    const unhandled = vi.fn()
    process.on('unhandledRejection', unhandled)
    prefetchDashboard(started)
    await new Promise((resolve) => setTimeout(resolve, 0))
    process.off('unhandledRejection', unhandled)
    expect(unhandled).not.toHaveBeenCalled()
    await expect(dashboardRequests(later(10)).today).rejects.toThrow('offline')
  })
})
