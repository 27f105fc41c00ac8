import type { ProviderService } from '@features/operations'
import { computed, ref, shallowRef } from 'vue'
import { useRouter } from 'vue-router'
import { failureText, unreadableCount, useClinicProfileRepository, usePersistedFilters } from '@core'
import { useCustomerRepository } from '@features/customers'
import { useServiceRepository } from '@features/operations'
import { ConfirmDialogService, fetchPageWithin, SnackbarQueue } from '@ui'
import { useAppointmentRepository } from '../api/appointmentRepository'
import { confirmationBody, petNameForMessages, sortByEffectiveTime, type Appointment } from '../model'
import {
  calendarQuery,
  defaultDateRange,
  listQuery,
  shiftAnchor,
  type CalendarMode,
  type DateRangeFilter,
} from './boardQuery'
import {
  NO_CLINIC_HOURS,
  readClinicHours,
  readCustomerPets,
  readCustomers,
  type BoardCustomer,
  type BoardPet,
  type ClinicHours,
} from './referenceData'

export type BoardTab = 'list' | 'calendar'
export type ReasonKind = 'decline' | 'cancel'

/** The reason popup of a decline or a cancellation from the list. */
export interface ReasonDialogState {
  kind: ReasonKind
  appointment: Appointment
  reason: string
  busy: boolean
}

/** The popup that completes a confirmed visit, optionally going on to its medical record. */
export interface CompletionChoiceState {
  appointment: Appointment
  busy: 'complete' | 'completeWithRecord' | null
}

export interface AppointmentBoardOptions {
  /** The clock; @default () => new Date() */
  now?: () => Date
}

export const PAGE_SIZE_OPTIONS = [5, 10, 20, 30] as const
const UPDATE_FAILED = 'Có lỗi xảy ra khi cập nhật lịch hẹn'
const REASON_FAILED = 'Có lỗi xảy ra, vui lòng thử lại'
const CANCEL_FAILED = 'Có lỗi xảy ra khi huỷ lịch hẹn'
const LOAD_FAILED = 'Không thể tải danh sách lịch hẹn'
const QUICK_CANCEL_REASON = 'Staff cancelled via portal'


/** The query of "/records/new" that starts the medical record of a visit. */
export function recordQuery(appointment: Appointment): Record<string, string> {
  return {
    customerId: appointment.customer?.id ?? '',
    petId: appointment.pet?.id ?? '',
    appointmentId: appointment.id,
  }
}

/**
 * State, loads and actions of the appointments board. Every backend call of the screen goes
 * through here. The list filters are kept in session storage under "appointments"; filter
 * changes come in through the `set…` functions, which make the loads the screen needs.
 */
export function useAppointmentBoard(options: AppointmentBoardOptions = {}) {
  const appointmentRepository = useAppointmentRepository()
  const customerRepository = useCustomerRepository()
  const serviceRepository = useServiceRepository()
  const clinicProfileRepository = useClinicProfileRepository()
  const router = useRouter()
  const now = options.now ?? (() => new Date())

  const tab = ref<BoardTab>('list')
  const mode = ref<CalendarMode>('day')
  const anchor = ref<Date>(now())

  const currentPage = ref(1)
  const pageSize = ref(10)
  const filterStatus = ref('')
  const filterCustomerId = ref('')
  const filterPetId = ref('')
  const filterDateRange = ref<DateRangeFilter>(defaultDateRange(now()))
  usePersistedFilters('appointments', { currentPage, pageSize, filterStatus, filterCustomerId, filterPetId, filterDateRange })
  repairRestoredFilters()

  const appointments = shallowRef<Appointment[]>([])
  const total = ref(0)
  /** Appointments of the last load left out because they could not be read. */
  const unreadable = ref(0)
  const loading = ref(false)
  const tableLoading = ref(false)

  const customers = shallowRef<BoardCustomer[]>([])
  const services = shallowRef<ProviderService[]>([])
  const clinicHours = shallowRef<ClinicHours>(NO_CLINIC_HOURS)
  const customerPets = shallowRef<BoardPet[]>([])
  const petsLoading = ref(false)

  const reasonDialog = ref<ReasonDialogState | null>(null)
  const completionChoice = ref<CompletionChoiceState | null>(null)

  /** The list's rows: the loaded page, latest first. */
  const listRows = computed(() => sortByEffectiveTime(appointments.value, 'desc'))

  /** Stored values from an older build or edited by hand must not break the first load. */
  function repairRestoredFilters(): void {
    const page = Number(currentPage.value)
    currentPage.value = Number.isInteger(page) && page >= 1 ? page : 1
    const size = Number(pageSize.value)
    pageSize.value = Number.isInteger(size) && size >= 1 && size <= 100 ? size : 10
    for (const field of [filterStatus, filterCustomerId, filterPetId]) {
      if (typeof field.value !== 'string') field.value = ''
    }
    const range = filterDateRange.value as unknown
    if (!Array.isArray(range)) filterDateRange.value = [null, null]
    else {
      const day = (value: unknown): Date | null =>
        value instanceof Date && !Number.isNaN(value.getTime()) ? value : null
      filterDateRange.value = [day(range[0]), day(range[1])]
    }
  }

  // Loads may overlap (a live notice during a load, quick filter changes); only the one started
  // last may set what the board shows, so an older answer arriving late cannot replace a newer one.
  let latestLoad = 0

  /**
   * `full` puts the spinner in place of the tab, `quiet` the table's own loading row; `live` asks
   * what a full load asks but keeps what is shown until the answer replaces it in place, so a
   * notice from another client neither remounts the calendar or the list nor moves the user.
   */
  async function load(kind: 'full' | 'quiet' | 'live'): Promise<void> {
    const ticket = ++latestLoad
    if (kind === 'full') loading.value = true
    else if (kind === 'quiet') tableLoading.value = true
    const onList = tab.value === 'list'
    const filters = {
      status: filterStatus.value,
      customerId: filterCustomerId.value,
      petId: filterPetId.value,
      dateRange: filterDateRange.value,
      pageSize: pageSize.value,
    }
    const at = now()
    try {
      if (onList) {
        const shown = await fetchPageWithin(currentPage.value, pageSize.value, (page) =>
          appointmentRepository.getAppointments({ ...listQuery({ ...filters, page }, at) }),
        )
        if (ticket !== latestLoad) return
        appointments.value = shown.answer.items
        unreadable.value = unreadableCount(shown.answer)
        total.value = shown.answer.totalElements
        currentPage.value = shown.page
      } else {
        const answer = await appointmentRepository.getAppointments({ ...calendarQuery(mode.value, anchor.value) })
        if (ticket !== latestLoad) return
        appointments.value = answer.items
        unreadable.value = unreadableCount(answer)
      }
    } catch (error) {
      if (ticket !== latestLoad) return
      console.error('Load appointments failed:', error)
      SnackbarQueue.error(LOAD_FAILED)
    } finally {
      if (ticket === latestLoad) {
        loading.value = false
        tableLoading.value = false
      }
    }
  }

  const reload = (): Promise<void> => load('full')
  const quietReload = (): Promise<void> => load('quiet')
  /** The load of a live notice: a full load without the spinner. */
  const refresh = (): Promise<void> => load('live')

  async function loadReferenceData(): Promise<void> {
    const [customerPage, serviceList, profile] = await Promise.allSettled([
      customerRepository.getProviderCustomers({ page: 0, size: 200 }),
      serviceRepository.getProviderServices(),
      clinicProfileRepository.getProviderProfile(),
    ])
    if (customerPage.status === 'fulfilled') customers.value = readCustomers(customerPage.value)
    else console.error('Load customers failed:', customerPage.reason)
    if (serviceList.status === 'fulfilled') services.value = serviceList.value
    else console.error('Load services failed:', serviceList.reason)
    if (profile.status === 'fulfilled') clinicHours.value = readClinicHours(profile.value)
    else console.error('Failed to load provider profile:', profile.reason)
  }

  /** Entry: the first full load and the reference data, at once. */
  function start(): Promise<unknown> {
    return Promise.all([reload(), loadReferenceData()])
  }

  // ---- list filters ----

  function setStatus(status: string): void {
    filterStatus.value = status
    filterChanged()
  }

  function setPet(petId: string): void {
    filterPetId.value = petId
    filterChanged()
  }

  function setDateRange(range: DateRangeFilter): void {
    filterDateRange.value = range
    filterChanged()
  }

  function filterChanged(): void {
    if (tab.value !== 'list') return
    currentPage.value = 1
    void quietReload()
  }

  async function setCustomer(customerId: string): Promise<void> {
    filterCustomerId.value = customerId
    filterPetId.value = ''
    customerPets.value = []
    petsLoading.value = false
    if (tab.value !== 'list') return
    currentPage.value = 1
    void quietReload()
    if (!customerId) return
    petsLoading.value = true
    try {
      const pets = readCustomerPets(await customerRepository.getProviderCustomerById(customerId))
      if (filterCustomerId.value === customerId) customerPets.value = pets
    } catch (error) {
      console.error('Load customer pets failed:', error)
    } finally {
      if (filterCustomerId.value === customerId) petsLoading.value = false
    }
  }

  function setPage(page: number): void {
    currentPage.value = page
    void quietReload()
  }

  function setPageSize(size: number): void {
    pageSize.value = size
    currentPage.value = 1
    void quietReload()
  }

  // ---- tabs and calendar controls ----

  function setTab(next: BoardTab): void {
    if (tab.value === next) return
    tab.value = next
    void reload()
  }

  function setMode(next: CalendarMode): void {
    if (mode.value === next) return
    mode.value = next
    void reload()
  }

  function step(direction: -1 | 1): void {
    anchor.value = shiftAnchor(mode.value, anchor.value, direction)
    void reload()
  }

  function goToToday(): void {
    anchor.value = now()
    void reload()
  }

  // ---- actions ----

  /** Confirms a pending appointment, or completes a confirmed one, after asking. */
  function confirmOrComplete(appointment: Appointment): void {
    const pet = petNameForMessages(appointment)
    const pending = appointment.status === 'PENDING'
    ConfirmDialogService.confirmAction(
      pending
        ? {
            title: 'Xác nhận lịch hẹn',
            message: `Bạn có chắc muốn xác nhận lịch hẹn cho bé ${pet}?`,
            confirmText: 'Xác nhận',
            variant: 'primary',
          }
        : {
            title: 'Hoàn thành lịch khám',
            message: `Bạn có chắc muốn đánh dấu hoàn thành lịch khám cho bé ${pet}?`,
            confirmText: 'Hoàn thành',
            variant: 'primary',
          },
      async () => {
        try {
          if (pending) {
            await appointmentRepository.confirmAppointment(appointment.id, confirmationBody(appointment))
            SnackbarQueue.success(`Đã xác nhận lịch hẹn cho bé ${pet}`)
          } else if (appointment.status === 'CONFIRMED') {
            await appointmentRepository.completeAppointment(appointment.id)
            SnackbarQueue.success(`Đã hoàn thành lịch hẹn cho bé ${pet}`)
          }
        } catch (error) {
          SnackbarQueue.error(failureText(error, UPDATE_FAILED))
          return
        }
        void reload()
      },
    )
  }

  function openCompletionChoice(appointment: Appointment): void {
    completionChoice.value = { appointment, busy: null }
  }

  function closeCompletionChoice(): void {
    if (completionChoice.value?.busy) return
    completionChoice.value = null
  }

  /** Completes from the list; with `withRecord` goes on to the visit's new medical record. */
  async function complete(withRecord: boolean): Promise<void> {
    const choice = completionChoice.value
    if (!choice || choice.busy) return
    const { appointment } = choice
    const pet = petNameForMessages(appointment)
    choice.busy = withRecord ? 'completeWithRecord' : 'complete'
    try {
      await appointmentRepository.completeAppointment(appointment.id)
    } catch (error) {
      completionChoice.value = null
      SnackbarQueue.error(failureText(error, UPDATE_FAILED))
      return
    }
    completionChoice.value = null
    SnackbarQueue.success(`Đã hoàn thành lịch hẹn cho bé ${pet}`)
    if (withRecord) await router.push({ path: '/records/new', query: recordQuery(appointment) })
    else void reload()
  }

  function openReasonDialog(kind: ReasonKind, appointment: Appointment): void {
    reasonDialog.value = { kind, appointment, reason: '', busy: false }
  }

  function closeReasonDialog(): void {
    if (reasonDialog.value?.busy) return
    reasonDialog.value = null
  }

  /** Sends the decline or cancellation; a failure keeps the popup and what was typed. */
  async function submitReason(): Promise<void> {
    const dialog = reasonDialog.value
    if (!dialog || dialog.busy) return
    const pet = petNameForMessages(dialog.appointment)
    const body = { reason: dialog.reason.trim() }
    dialog.busy = true
    try {
      if (dialog.kind === 'decline') await appointmentRepository.declineAppointment(dialog.appointment.id, body)
      else await appointmentRepository.cancelAppointment(dialog.appointment.id, body)
    } catch (error) {
      dialog.busy = false
      SnackbarQueue.error(failureText(error, REASON_FAILED))
      return
    }
    SnackbarQueue.success(dialog.kind === 'decline' ? `Đã từ chối lịch hẹn của bé ${pet}` : `Đã huỷ lịch hẹn của bé ${pet}`)
    reasonDialog.value = null
    void reload()
  }

  /** The calendar's cancel: asks, then cancels with the fixed reason. */
  function quickCancel(appointment: Appointment): void {
    const pet = petNameForMessages(appointment)
    ConfirmDialogService.confirmAction(
      {
        title: 'Huỷ lịch hẹn',
        message: `Bạn có chắc muốn huỷ lịch hẹn của bé ${pet}? Hành động này không thể hoàn tác.`,
        confirmText: 'Huỷ lịch hẹn',
        cancelText: 'Đóng',
        variant: 'danger',
      },
      async () => {
        try {
          await appointmentRepository.cancelAppointment(appointment.id, { reason: QUICK_CANCEL_REASON })
        } catch (error) {
          SnackbarQueue.error(failureText(error, CANCEL_FAILED))
          return
        }
        SnackbarQueue.success(`Đã huỷ lịch hẹn cho bé ${pet}`)
        void reload()
      },
    )
  }

  return {
    unreadable,
    tab,
    mode,
    anchor,
    currentPage,
    pageSize,
    filterStatus,
    filterCustomerId,
    filterPetId,
    filterDateRange,
    appointments,
    listRows,
    total,
    loading,
    tableLoading,
    customers,
    services,
    clinicHours,
    customerPets,
    petsLoading,
    reasonDialog,
    completionChoice,
    start,
    reload,
    refresh,
    setStatus,
    setCustomer,
    setPet,
    setDateRange,
    setPage,
    setPageSize,
    setTab,
    setMode,
    step,
    goToToday,
    confirmOrComplete,
    openCompletionChoice,
    closeCompletionChoice,
    complete,
    openReasonDialog,
    closeReasonDialog,
    submitReason,
    quickCancel,
  }
}

export type AppointmentBoard = ReturnType<typeof useAppointmentBoard>
