import { ref } from 'vue'
import type { AppDatepickerValue, AppDropdownValue } from '@ui'

type WhenField = 'service' | 'date' | 'time'

/**
 * The services, day and time both booking popups ask for. Choosing one clears that field's error
 * in `errors`, the popup's own record of messages.
 */
export function useBookingWhen(errors: Partial<Record<WhenField, string>>) {
  const serviceIds = ref<string[]>([])
  const date = ref<Date | null>(null)
  const time = ref('')

  function chooseServices(choice: AppDropdownValue): void {
    serviceIds.value = Array.isArray(choice) ? choice.map(String) : []
    delete errors.service
  }

  function chooseDate(choice: AppDatepickerValue): void {
    date.value = choice instanceof Date ? choice : null
    delete errors.date
  }

  function chooseTime(choice: string): void {
    time.value = choice
    delete errors.time
  }

  return { serviceIds, date, time, chooseServices, chooseDate, chooseTime }
}
