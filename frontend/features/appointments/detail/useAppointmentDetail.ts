import { failureText } from '@core'
import { reactive, ref, shallowRef } from 'vue'
import { ConfirmDialogService, SnackbarQueue } from '@ui'
import { petNameForMessages, type Appointment } from '../model'
import type { Pet } from '@features/customers'
import type { ProviderService } from '@features/operations'
import type { PetRecordSummary } from '@features/records'
import { newRecordQuery } from './detailPresentation'
import { openReceiptWindow } from './externalWindows'
import { REASON_DIALOG, type ReasonKind } from './reasonDialog'
import { useAppointmentDetailApi, type AppointmentDetailApi } from './useAppointmentDetailApi'
import type { UsedItem } from './usedItems'

const UPDATE_FAILED = 'Có lỗi xảy ra khi cập nhật lịch hẹn'

export interface AppointmentDetailOptions {
  /** @default the screen's backend calls */
  api?: AppointmentDetailApi
  /** Navigation to another screen. */
  navigate: (to: { path: string; query?: Record<string, string> }) => unknown
  /** @default a new window of the printable size */
  openReceipt?: (appointmentId: string) => void
}

/** State and actions of the appointment detail screen for the appointment `id`. */
export function useAppointmentDetail(id: string, options: AppointmentDetailOptions) {
  const api = options.api ?? useAppointmentDetailApi()
  const openReceipt = options.openReceipt ?? ((appointmentId: string) => openReceiptWindow(appointmentId))

  const appointment = shallowRef<Appointment | null>(null)
  const pet = shallowRef<Pet | undefined>(undefined)
  const records = shallowRef<PetRecordSummary[]>([])
  const services = shallowRef<ProviderService[]>([])
  const loading = ref(true)
  const loadFailed = ref(false)

  const completion = reactive({ open: false, busy: false, withRecord: false })
  const reason = reactive({ open: false, busy: false, kind: 'decline' as ReasonKind, text: '' })
  /** Whether the edit popup is open. */
  const editing = ref(false)

  async function loadPetContext(record: Appointment): Promise<void> {
    const customerId = record.customer?.id
    const petId = record.pet?.id
    pet.value = undefined
    records.value = []
    if (customerId && petId) {
      try {
        pet.value = await api.getPetDetails(customerId, petId)
      } catch (error) {
        console.error('Load pet details failed:', error)
      }
    }
    if (petId) {
      try {
        records.value = await api.getPetMedicalRecords(petId)
      } catch (error) {
        console.error('Load pet medical records failed:', error)
      }
    }
  }

  /** Loads the appointment, then the pet's details and records; the spinner replaces the view meanwhile. */
  async function load(): Promise<void> {
    loading.value = true
    try {
      const record = await api.getAppointment(id)
      await loadPetContext(record)
      appointment.value = record
      loadFailed.value = false
    } catch (error) {
      console.error('Load appointment failed:', error)
      appointment.value = null
      loadFailed.value = true
      SnackbarQueue.error('Không thể tải chi tiết lịch hẹn')
    } finally {
      loading.value = false
    }
  }

  async function loadServices(): Promise<void> {
    try {
      services.value = await api.getServices()
    } catch (error) {
      console.error('Load services failed:', error)
    }
  }

  function start(): Promise<unknown> {
    return Promise.all([load(), loadServices()])
  }

  const petName = (): string => (appointment.value ? petNameForMessages(appointment.value) : 'thú cưng')

  function requestConfirm(): void {
    const record = appointment.value
    if (!record) return
    const name = petNameForMessages(record)
    ConfirmDialogService.confirmAction(
      {
        title: 'Xác nhận lịch hẹn',
        message: `Bạn có chắc muốn xác nhận lịch hẹn cho bé ${name}?`,
        confirmText: 'Xác nhận',
        variant: 'primary',
      },
      async () => {
        try {
          await api.confirm(record)
        } catch (error) {
          SnackbarQueue.error(failureText(error, UPDATE_FAILED))
          return
        }
        SnackbarQueue.success(`Đã xác nhận lịch hẹn cho bé ${name}`)
        await load()
      },
    )
  }

  function requestNoShow(): void {
    const record = appointment.value
    if (!record) return
    const name = petNameForMessages(record)
    ConfirmDialogService.confirmAction(
      {
        title: 'Đánh dấu khách không đến',
        message: `Xác nhận khách của bé ${name} không đến khám? Việc này được ghi vào lịch sử no-show của khách.`,
        confirmText: 'Không đến',
        cancelText: 'Đóng',
        variant: 'danger',
      },
      async () => {
        try {
          await api.markNoShow(record.id)
        } catch (error) {
          SnackbarQueue.error(failureText(error, 'Có lỗi xảy ra'))
          return
        }
        SnackbarQueue.success('Đã ghi nhận khách không đến')
        await load()
      },
    )
  }

  function openCompletion(withRecord: boolean): void {
    completion.withRecord = withRecord
    completion.busy = false
    completion.open = true
  }

  /** Completes with the used items; on failure the popup stays open with its rows. */
  async function submitCompletion(items: UsedItem[]): Promise<void> {
    const record = appointment.value
    if (!record || completion.busy) return
    completion.busy = true
    try {
      await api.complete(record.id, items)
    } catch (error) {
      SnackbarQueue.error(failureText(error, UPDATE_FAILED))
      return
    } finally {
      completion.busy = false
    }
    SnackbarQueue.success(`Đã hoàn thành lịch hẹn cho bé ${petNameForMessages(record)}`)
    completion.open = false
    if (completion.withRecord) await options.navigate({ path: '/records/new', query: newRecordQuery(record) })
    else await load()
  }

  function openReason(kind: ReasonKind): void {
    reason.kind = kind
    reason.text = ''
    reason.busy = false
    reason.open = true
  }

  /** Declines or cancels with the trimmed reason; on failure the popup stays open with the text. */
  async function submitReason(): Promise<void> {
    const record = appointment.value
    if (!record || reason.busy) return
    const kind = reason.kind
    reason.busy = true
    try {
      if (kind === 'decline') await api.decline(record.id, reason.text.trim())
      else await api.cancel(record.id, reason.text.trim())
    } catch (error) {
      SnackbarQueue.error(failureText(error, 'Có lỗi xảy ra, vui lòng thử lại'))
      return
    } finally {
      reason.busy = false
    }
    SnackbarQueue.success(REASON_DIALOG[kind].success(petNameForMessages(record)))
    reason.open = false
    await load()
  }

  /** Staff assignment answers with the changed record, which replaces the one shown; an answer that is not one reloads it. */
  function replaceAppointment(record: Appointment | undefined): Promise<void> {
    if (record === undefined) return load()
    appointment.value = record
    return Promise.resolve()
  }

  function edit(): void {
    if (appointment.value) editing.value = true
  }

  /** After the edit popup saved: the screen shows the appointment as the backend now has it. */
  function onEdited(): Promise<void> {
    return load()
  }

  function printReceipt(): void {
    if (appointment.value) openReceipt(appointment.value.id)
  }

  /** Opens the conversation with the owner on the messages screen. */
  async function message(): Promise<void> {
    const customer = appointment.value?.customer
    if (!customer?.id) {
      SnackbarQueue.error('Lịch hẹn này không có thông tin khách hàng để nhắn tin')
      return
    }
    const query: Record<string, string> = { customerId: customer.id }
    if (customer.fullName) query.name = customer.fullName
    if (customer.phone) query.phone = customer.phone
    await options.navigate({ path: '/messages', query })
    SnackbarQueue.success('Đã mở cuộc trò chuyện với khách hàng!')
  }

  return {
    appointment,
    pet,
    records,
    services,
    loading,
    loadFailed,
    completion,
    reason,
    petName,
    start,
    load,
    requestConfirm,
    requestNoShow,
    openCompletion,
    submitCompletion,
    openReason,
    submitReason,
    replaceAppointment,
    edit,
    editing,
    onEdited,
    printReceipt,
    message,
  }
}
