import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope } from 'vue'
import { SnackbarQueue } from '@ui'

const records = { getProviderMedicalRecords: vi.fn() }
const customers = { getProviderCustomers: vi.fn(), getProviderCustomerById: vi.fn() }
vi.mock('../api/medicalRecordRepository', () => ({ useMedicalRecordRepository: () => records }))
vi.mock('@features/customers', () => ({ useCustomerRepository: () => customers }))

const { useRecordsList } = await import('./useRecordsList')

describe('records list filters from storage', () => {
  beforeEach(() => {
    sessionStorage.clear()
    vi.clearAllMocks()
    records.getProviderMedicalRecords.mockResolvedValue({ items: [], totalElements: 0 })
    customers.getProviderCustomers.mockResolvedValue({ items: [] })
    customers.getProviderCustomerById.mockResolvedValue({ id: 'c1', fullName: 'An', pets: [] })
  })
  afterEach(() => vi.restoreAllMocks())

  it.each([
    ['an invalid date', [{ __isDate: true, iso: 'not a date' }, { __isDate: true, iso: '2026-05-04T00:00:00.000Z' }]],
    ['dates as plain texts', ['2026-05-01', '2026-05-04']],
    ['a range that is no list', 42],
  ])('loads with the default range when the stored one holds %s', async (_name, dateRange) => {
    sessionStorage.setItem('filters:v2:records', JSON.stringify({ currentPage: 1, pageSize: 10, dateRange, customerId: 'c1', petId: null }))
    const error = vi.spyOn(SnackbarQueue, 'error')
    const scope = effectScope()
    const list = scope.run(() => useRecordsList())!
    expect(list.dateRange.value.every((day) => day instanceof Date && !Number.isNaN(day.getTime()))).toBe(true)
    await list.enter()
    expect(records.getProviderMedicalRecords).toHaveBeenCalledTimes(1)
    expect(error).not.toHaveBeenCalled()
    scope.stop()
  })

  it('a stored page past the end lands on the last page with rows, asking no more than twice', async () => {
    sessionStorage.setItem('filters:v2:records', JSON.stringify({ currentPage: 4, pageSize: 5, customerId: 'c1', petId: null }))
    records.getProviderMedicalRecords.mockImplementation(async ({ page }: { page: number }) =>
      page === 1 ? { items: [{ id: 'r6' }], totalElements: 6 } : { items: [], totalElements: 6 },
    )
    const scope = effectScope()
    const list = scope.run(() => useRecordsList())!
    await list.enter()
    await vi.waitFor(() => expect(list.currentPage.value).toBe(2))
    await new Promise((resolve) => setTimeout(resolve, 0))
    expect(records.getProviderMedicalRecords.mock.calls.map(([query]) => query.page)).toEqual([3, 1])
    expect(list.rows.value).toEqual([{ id: 'r6' }])
    scope.stop()
  })
})
