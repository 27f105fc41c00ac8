import { ref, shallowRef, watch } from 'vue'
import { usePersistedFilters } from '@core'
import { useCustomerRepository } from '@features/customers'
import { fetchPageWithin, SnackbarQueue, type DateRangeValue } from '@ui'
import { useMedicalRecordRepository } from '../api/medicalRecordRepository'
import type { RecordListItem } from '../model'
import type { Customer, Pet } from '@features/customers'
import { defaultRange, recordListQuery } from './listQuery'

/** State and loads of the records look-up: filters kept as "records", customer and pet choices, the page. */
export function useRecordsList() {
  const records = useMedicalRecordRepository()
  const customersApi = useCustomerRepository()

  const currentPage = ref(1)
  const pageSize = ref(10)
  const dateRange = ref<DateRangeValue>(defaultRange())
  const customerId = ref<string | null>(null)
  const petId = ref<string | null>(null)
  usePersistedFilters('records', { currentPage, pageSize, dateRange, customerId, petId })

  const customers = shallowRef<Customer[]>([])
  const pets = shallowRef<Pet[]>([])
  const rows = shallowRef<RecordListItem[]>([])
  const total = ref(0)
  const loading = ref(false)
  const petsLoading = ref(false)
  let loadCount = 0
  let loadScheduled = false
  /** The page a load moved to after asking past the end: its rows are shown already. */
  let pageMovedByLoad: number | null = null

  /** Several filters may change in one go (a new customer clears the pet and the page): one load for all. */
  function scheduleLoad(): void {
    if (loadScheduled) return
    loadScheduled = true
    queueMicrotask(() => {
      loadScheduled = false
      void load()
    })
  }

  async function load(): Promise<void> {
    const query = recordListQuery({
      customerId: customerId.value,
      petId: petId.value,
      range: dateRange.value,
      page: currentPage.value,
      pageSize: pageSize.value,
    })
    const ticket = ++loadCount
    if (query === null) {
      rows.value = []
      total.value = 0
      loading.value = false
      return
    }
    loading.value = true
    try {
      const shown = await fetchPageWithin(currentPage.value, pageSize.value, (page) =>
        records.getProviderMedicalRecords({ ...query, page: page - 1 }),
      )
      if (ticket !== loadCount) return
      rows.value = shown.answer.items
      total.value = shown.answer.totalElements
      if (shown.page !== currentPage.value) {
        pageMovedByLoad = shown.page
        currentPage.value = shown.page
      }
    } catch (error) {
      if (ticket !== loadCount) return
      console.error('Load medical records failed:', error)
      SnackbarQueue.error('Không thể tải danh sách bệnh án')
    } finally {
      if (ticket === loadCount) loading.value = false
    }
  }

  async function loadPets(id: string): Promise<void> {
    petsLoading.value = true
    try {
      const customer = await customersApi.getProviderCustomerById(id)
      if (customerId.value === id) pets.value = customer.pets ?? []
    } catch (error) {
      console.error('Load customer pets failed:', error)
    } finally {
      petsLoading.value = false
    }
  }

  async function loadCustomers(): Promise<void> {
    try {
      customers.value = (await customersApi.getProviderCustomers({ page: 0, size: 200 })).items
    } catch (error) {
      console.error('Load customers failed:', error)
    }
  }

  watch(customerId, (id) => {
    petId.value = null
    pets.value = []
    currentPage.value = 1
    scheduleLoad()
    if (id) void loadPets(id)
  })
  watch([dateRange, petId], () => {
    currentPage.value = 1
    scheduleLoad()
  })
  watch(pageSize, () => {
    currentPage.value = 1
    scheduleLoad()
  })
  watch(currentPage, (page) => {
    const moved = pageMovedByLoad
    pageMovedByLoad = null
    if (page !== moved) scheduleLoad()
  })

  async function enter(): Promise<void> {
    void loadCustomers()
    const restoredCustomer = customerId.value
    if (restoredCustomer) void loadPets(restoredCustomer)
    await load()
  }

  return { currentPage, pageSize, dateRange, customerId, petId, customers, pets, rows, total, loading, petsLoading, enter }
}
