import { ref, shallowRef } from 'vue'
import { latestRequest, SnackbarQueue } from '@ui'
import type { BookingPet } from './bookingChoices'

/**
 * The pets offered for the chosen customer and the pet chosen among them. Only the answer for
 * the customer chosen last fills them and ends the loading; `show` (a reset of the form, a
 * locked customer) drops any answer still on its way.
 */
export function useCustomerPets(load: (customerId: string) => Promise<BookingPet[]>) {
  const pets = shallowRef<BookingPet[]>([])
  const petId = ref<string | null>(null)
  const loading = ref(false)
  const requests = latestRequest()

  function show(list: BookingPet[], chosen: string | null): void {
    requests.drop()
    loading.value = false
    pets.value = list
    petId.value = chosen
  }

  /** Loads the customer's pets and chooses the first. */
  async function loadFor(customerId: string): Promise<void> {
    const isCurrent = requests.begin()
    pets.value = []
    petId.value = null
    loading.value = true
    try {
      const loaded = await load(customerId)
      if (!isCurrent()) return
      pets.value = loaded
      petId.value = loaded[0]?.id ?? null
    } catch (error) {
      console.error('Load customer pets failed:', error)
      if (isCurrent()) SnackbarQueue.error('Không thể tải danh sách thú cưng')
    } finally {
      if (isCurrent()) loading.value = false
    }
  }

  return { pets, petId, loading, show, loadFor }
}
