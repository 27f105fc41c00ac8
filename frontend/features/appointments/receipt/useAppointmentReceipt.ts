import { failureText } from '@core'
import { ref, shallowRef } from 'vue'
import { SnackbarQueue } from '@ui'
import { useAppointmentRepository } from '../api/appointmentRepository'
import { receiptView, type ReceiptView } from '../model'

/** Loads the receipt of the appointment `id` once, for the printable sheet. */
export function useAppointmentReceipt(id: string) {
  const appointments = useAppointmentRepository()
  const receipt = shallowRef<ReceiptView | null>(null)
  const loading = ref(true)

  async function load(): Promise<void> {
    loading.value = true
    try {
      receipt.value = receiptView(await appointments.getReceipt(id))
    } catch (error) {
      console.error('Load receipt failed:', error)
      receipt.value = null
      SnackbarQueue.error(failureText(error, 'Không thể tải biên nhận'))
    } finally {
      loading.value = false
    }
  }

  return { receipt, loading, load }
}
