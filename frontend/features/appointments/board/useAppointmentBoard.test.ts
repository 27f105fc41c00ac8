import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick } from 'vue'
import { SnackbarQueue } from '@ui'

const api = {
  appointment: {
    getAppointments: vi.fn(),
    declineAppointment: vi.fn(),
    cancelAppointment: vi.fn(),
  },
  customers: {
    getProviderCustomers: vi.fn(),
    getProviderCustomerById: vi.fn(),
  },
  services: {
    getProviderServices: vi.fn(),
  },
  clinicProfile: {
    getProviderProfile: vi.fn(),
  },
}
vi.mock('../api/appointmentRepository', () => ({ useAppointmentRepository: () => api.appointment }))
vi.mock('@features/customers', () => ({ useCustomerRepository: () => api.customers }))
vi.mock('@features/operations', () => ({ useServiceRepository: () => api.services }))
vi.mock('@core', async (importOriginal) => ({
  ...(await importOriginal<typeof import('@core')>()),
  useClinicProfileRepository: () => api.clinicProfile,
}))
vi.mock('vue-router', () => ({ useRouter: () => ({ push: vi.fn() }) }))

const { useAppointmentBoard } = await import('./useAppointmentBoard')

const NOW = new Date(2025, 0, 15, 10)
const appointment = (id: string, pet = 'Bơ') => ({ id, status: 'PENDING', requestedAt: '2025-01-15T03:00:00Z', pet: { id: 'p', name: pet } })

function deferred<T>() {
  let resolve!: (value: T) => void
  const promise = new Promise<T>((r) => (resolve = r))
  return { promise, resolve }
}

function mountBoard() {
  const scope = effectScope()
  const board = scope.run(() => useAppointmentBoard({ now: () => NOW }))!
  return { board, scope }
}

describe('appointments board state', () => {
  beforeEach(() => {
    sessionStorage.clear()
    vi.clearAllMocks()
    api.appointment.getAppointments.mockResolvedValue({ items: [], totalElements: 0 })
    api.customers.getProviderCustomers.mockResolvedValue({ items: [] })
    api.services.getProviderServices.mockResolvedValue([])
    api.clinicProfile.getProviderProfile.mockResolvedValue({})
  })
  afterEach(() => vi.restoreAllMocks())

  it('restores the stored filters before the first load, which uses them', async () => {
    sessionStorage.setItem(
      'filters:v2:appointments',
      JSON.stringify({ currentPage: 3, pageSize: 20, filterStatus: 'CONFIRMED', filterCustomerId: 'c1', filterPetId: 'p1', filterDateRange: [null, null] }),
    )
    const { board, scope } = mountBoard()
    await board.start()
    expect(api.appointment.getAppointments).toHaveBeenCalledTimes(1)
    expect(api.appointment.getAppointments.mock.calls[0]![0]).toMatchObject({ status: 'CONFIRMED', customerId: 'c1', petId: 'p1', page: 2, size: 20 })
    expect(board.customerPets.value).toEqual([])
    scope.stop()
  })

  it.each([
    ['a page that is not a number', { currentPage: 'x', pageSize: 10 }, { page: 0, size: 10 }],
    ['a page size out of bounds', { currentPage: 2, pageSize: 100000 }, { page: 1, size: 10 }],
    ['an invalid date in the range', { currentPage: 1, pageSize: 10, filterDateRange: [{ __isDate: true, iso: 'not a date' }, null] }, { page: 0, size: 10 }],
  ])('repairs %s from storage', async (_name, stored, expected) => {
    sessionStorage.setItem('filters:v2:appointments', JSON.stringify(stored))
    const { board, scope } = mountBoard()
    await board.start()
    expect(api.appointment.getAppointments.mock.calls[0]![0]).toMatchObject(expected)
    scope.stop()
  })

  it('shows the answer of the load started last, even when an older one arrives later', async () => {
    const slow = deferred<unknown>()
    const fast = deferred<unknown>()
    api.appointment.getAppointments.mockReturnValueOnce(slow.promise).mockReturnValueOnce(fast.promise)
    const { board, scope } = mountBoard()
    const first = board.reload()
    board.setStatus('PENDING')
    fast.resolve({ items: [appointment('new')], totalElements: 1 })
    await nextTick()
    slow.resolve({ items: [appointment('old')], totalElements: 9 })
    await first
    await vi.waitFor(() => expect(board.appointments.value.map((a) => a.id)).toEqual(['new']))
    expect(board.total.value).toBe(1)
    expect(board.loading.value).toBe(false)
    expect(board.tableLoading.value).toBe(false)
    scope.stop()
  })

  it('a live refresh keeps what is shown, without any spinner, until the answer replaces it', async () => {
    const { board, scope } = mountBoard()
    api.appointment.getAppointments.mockResolvedValueOnce({ items: [appointment('a')], totalElements: 1 })
    await board.reload()
    const answer = deferred<unknown>()
    api.appointment.getAppointments.mockReturnValueOnce(answer.promise)
    const refreshed = board.refresh()
    expect([board.loading.value, board.tableLoading.value]).toEqual([false, false])
    expect(board.appointments.value.map((a) => a.id)).toEqual(['a'])
    answer.resolve({ items: [appointment('a'), appointment('b')], totalElements: 2 })
    await refreshed
    expect(board.appointments.value.map((a) => a.id)).toEqual(['a', 'b'])
    expect(board.total.value).toBe(2)
    scope.stop()
  })

  it('a stored page past the end lands on the last page that has rows', async () => {
    sessionStorage.setItem('filters:v2:appointments', JSON.stringify({ currentPage: 3, pageSize: 10 }))
    api.appointment.getAppointments.mockImplementation(async ({ page }: { page: number }) =>
      page === 1 ? { items: [appointment('a')], totalElements: 11 } : { items: [], totalElements: 11 },
    )
    const { board, scope } = mountBoard()
    await board.reload()
    expect(api.appointment.getAppointments.mock.calls.map(([query]) => query.page)).toEqual([2, 1])
    expect(board.currentPage.value).toBe(2)
    expect(board.appointments.value.map((a) => a.id)).toEqual(['a'])
    scope.stop()
  })

  it('a failed decline keeps the popup and its reason; a second try sends it trimmed and closes', async () => {
    const error = vi.spyOn(SnackbarQueue, 'error')
    const success = vi.spyOn(SnackbarQueue, 'success')
    api.appointment.declineAppointment.mockRejectedValueOnce(new Error('[PATCH] "x": 409 Conflict')).mockResolvedValueOnce(null)
    const { board, scope } = mountBoard()
    board.openReasonDialog('decline', appointment('a1') as never)
    board.reasonDialog.value!.reason = '  Kín lịch  '

    await board.submitReason()
    expect(error).toHaveBeenCalledWith('[PATCH] "x": 409 Conflict')
    expect(board.reasonDialog.value).toMatchObject({ reason: '  Kín lịch  ', busy: false })

    await board.submitReason()
    expect(api.appointment.declineAppointment).toHaveBeenLastCalledWith('a1', { reason: 'Kín lịch' })
    expect(success).toHaveBeenCalledWith('Đã từ chối lịch hẹn của bé Bơ')
    expect(board.reasonDialog.value).toBeNull()
    scope.stop()
  })

  it('a new customer clears the pet filter, reloads from page 1 and offers that customer’s pets', async () => {
    api.customers.getProviderCustomerById.mockResolvedValue({ id: 'c2', pets: [{ id: 'p9', name: 'Mực' }, { id: 'p10', name: null }] })
    const { board, scope } = mountBoard()
    board.currentPage.value = 4
    board.filterPetId.value = 'p1'
    await board.setCustomer('c2')
    expect(board.filterPetId.value).toBe('')
    expect(api.appointment.getAppointments.mock.calls.at(-1)![0]).toMatchObject({ customerId: 'c2', page: 0 })
    expect(api.appointment.getAppointments.mock.calls.at(-1)![0]).not.toHaveProperty('petId')
    expect(board.customerPets.value).toEqual([{ id: 'p9', name: 'Mực' }, { id: 'p10', name: '' }])
    expect(board.petsLoading.value).toBe(false)
    scope.stop()
  })
})
