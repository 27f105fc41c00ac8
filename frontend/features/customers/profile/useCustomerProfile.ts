import type { ProviderService } from '@features/operations'
import { computed, ref, shallowRef } from 'vue'
import { SnackbarQueue } from '@ui'
import { useServiceRepository } from '@features/operations'
import { useCustomerRepository } from '../api/customerRepository'
import type { Customer, MedicalHistoryItem, Pet, ServiceHistoryItem } from '../model'
import { useHistoryTable } from './useHistoryTable'

export type HistoryTab = 'medical' | 'service'

const NOTE_SAVED = 'Đã lưu ghi chú'
const NOTE_FAILED = 'Không lưu được ghi chú'

/**
 * State and loads of a customer's profile: the customer with the clinic's note, the selected pet
 * and its two paged histories.
 */
export function useCustomerProfile(customerId: () => string) {
  const repository = useCustomerRepository()

  const customer = shallowRef<Customer | null>(null)
  const loading = ref(false)
  const selectedPet = shallowRef<Pet | null>(null)
  const noteText = ref('')
  const savedNote = ref('')
  const savingNote = ref(false)
  const tab = ref<HistoryTab>('medical')

  const medical = useHistoryTable<MedicalHistoryItem>(
    (petId, page, size) => repository.getPetMedicalRecordHistory(petId, page, size),
    'medical record history',
  )
  const service = useHistoryTable<ServiceHistoryItem>(
    (petId, page, size) => repository.getPetServiceHistory(petId, page, size),
    'service history',
  )

  const pets = computed<Pet[]>(() => customer.value?.pets ?? [])
  const noteChanged = computed(() => noteText.value !== savedNote.value)

  /** The clinic's services, offered by the booking popup; loaded once per entry. */
  const services = shallowRef<readonly ProviderService[]>([])
  const serviceRepository = useServiceRepository()

  async function loadServices(): Promise<void> {
    try {
      services.value = await serviceRepository.getProviderServices()
    } catch (error) {
      console.error('Load services failed:', error)
    }
  }

  async function load(): Promise<void> {
    loading.value = true
    try {
      const loaded = await repository.getProviderCustomerById(customerId())
      customer.value = loaded
      savedNote.value = loaded.note ?? ''
      noteText.value = savedNote.value
      void selectPet(loaded.pets?.[0] ?? null)
    } catch (error) {
      console.error('Load customer failed:', error)
    } finally {
      loading.value = false
    }
  }

  /** Selects the pet and loads both its histories from page 1; no pet clears both tables. */
  function selectPet(pet: Pet | null): Promise<unknown> {
    selectedPet.value = pet
    return Promise.all([medical.showPet(pet?.id), service.showPet(pet?.id)])
  }

  async function saveNote(): Promise<void> {
    if (!customer.value || savingNote.value) return
    savingNote.value = true
    try {
      const updated = await repository.updateProviderCustomerNote(customer.value.id, noteText.value)
      savedNote.value = updated === undefined ? noteText.value : (updated.note ?? '')
      SnackbarQueue.success(NOTE_SAVED)
    } catch (error) {
      console.error('Save customer note failed:', error)
      SnackbarQueue.error(NOTE_FAILED)
    } finally {
      savingNote.value = false
    }
  }

  return {
    customer,
    loading,
    pets,
    selectedPet,
    noteText,
    savedNote,
    noteChanged,
    savingNote,
    tab,
    medical,
    service,
    services,
    load,
    loadServices,
    selectPet,
    saveNote,
  }
}

export type CustomerProfile = ReturnType<typeof useCustomerProfile>
