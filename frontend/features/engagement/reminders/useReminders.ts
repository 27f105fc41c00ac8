import { useDebounceFn } from '@vueuse/core'
import { computed, ref, watch } from 'vue'
import { usePersistedFilters } from '@core'
import { ConfirmDialogService, fetchPageWithin, SnackbarQueue } from '@ui'
import { useReminderApi, type ReminderApi } from './reminderApi'
import { reminderListQuery } from './reminderQuery'
import { DEFAULT_COOLDOWN_HOURS, dueDateForSending, offeredDueDate, validateReminderForm, type ReminderFieldErrors } from './reminderRules'
import type { PetListItem } from '@features/customers'
import type { Reminder, ReminderSuggestion, ReminderSummary } from '../model'
import { typeLabel } from './reminderLabels'
import { formatDay } from './reminderRules'

export const SEARCH_DEBOUNCE_MS = 350

export interface CreationForm {
  petId: string
  type: string
  title: string
  dueDate: Date | null
  note: string
  channels: string[]
}

export interface EditForm {
  title: string
  dueDate: Date | null
  note: string
}

function emptyCreation(): CreationForm {
  return { petId: '', type: 'VACCINE', title: '', dueDate: null, note: '', channels: ['PUSH'] }
}

/** State and actions of the reminders screen. */
export function useReminders(api: ReminderApi = useReminderApi(), now: () => Date = () => new Date()) {
  const summary = ref<ReminderSummary | null>(null)
  const rows = ref<Reminder[]>([])
  const total = ref(0)
  const loading = ref(false)

  const page = ref(1)
  const pageSize = ref(10)
  const type = ref('')
  const status = ref('')
  const dateRange = ref<[Date | null, Date | null]>([null, null])
  const search = ref('')
  usePersistedFilters('reminders', { page, pageSize, type, status, dateRange, search })

  const suggestions = ref<ReminderSuggestion[]>([])
  const suggestionsLoading = ref(false)
  const sendingId = ref<string | null>(null)
  const pets = ref<PetListItem[]>([])
  let petsLoaded = false

  const creationOpen = ref(false)
  const creation = ref<CreationForm>(emptyCreation())
  const creationErrors = ref<ReminderFieldErrors>({})
  const creating = ref(false)

  const editOpen = ref(false)
  const editing = ref<Reminder | null>(null)
  const edit = ref<EditForm>({ title: '', dueDate: null, note: '' })
  const editErrors = ref<ReminderFieldErrors>({})
  const saving = ref(false)

  const historyOpen = ref(false)
  const historyLoading = ref(false)
  const history = ref<Reminder | null>(null)

  const cooldownHours = computed(() => summary.value?.resendCooldownHours ?? DEFAULT_COOLDOWN_HOURS)

  let listRequest = 0
  /** The page a load moved to after asking past the end: its rows are shown already. */
  let pageMovedByLoad: number | null = null
  async function loadList(): Promise<void> {
    const ticket = ++listRequest
    loading.value = true
    const filters = { pageSize: pageSize.value, type: type.value, status: status.value, search: search.value, dateRange: dateRange.value }
    try {
      const shown = await fetchPageWithin(page.value, pageSize.value, (asked) => api.list(reminderListQuery({ ...filters, page: asked })))
      if (ticket !== listRequest) return
      rows.value = shown.answer.items ?? []
      total.value = shown.answer.totalElements ?? 0
      if (shown.page !== page.value) {
        pageMovedByLoad = shown.page
        page.value = shown.page
      }
    } catch (error) {
      if (ticket !== listRequest) return
      console.error('Error fetching reminders:', error)
      SnackbarQueue.error('Không thể tải danh sách nhắc lịch')
    } finally {
      if (ticket === listRequest) loading.value = false
    }
  }

  async function loadSummary(): Promise<void> {
    try {
      summary.value = await api.summary()
    } catch (error) {
      console.error('Error fetching reminder summary:', error)
    }
  }

  async function loadSuggestions(): Promise<void> {
    suggestionsLoading.value = true
    try {
      suggestions.value = await api.suggestions()
    } catch (error) {
      console.error('Error loading reminder suggestions:', error)
    } finally {
      suggestionsLoading.value = false
    }
  }

  async function loadPets(): Promise<void> {
    if (petsLoaded) return
    try {
      pets.value = await api.pets()
      petsLoaded = true
    } catch (error) {
      console.error('Error loading pet options:', error)
    }
  }

  function firstPageAndReload(): void {
    if (page.value === 1) void loadList()
    else page.value = 1
  }

  const clearError = (errors: typeof creationErrors, field: keyof ReminderFieldErrors) => () => {
    if (errors.value[field] === undefined) return
    const { [field]: _cleared, ...rest } = errors.value
    errors.value = rest
  }
  watch(() => creation.value.petId, clearError(creationErrors, 'petId'))
  watch(() => creation.value.title, clearError(creationErrors, 'title'))
  watch(() => creation.value.dueDate, clearError(creationErrors, 'dueDate'))
  watch(() => edit.value.title, clearError(editErrors, 'title'))
  watch(() => edit.value.dueDate, clearError(editErrors, 'dueDate'))

  const searchSoon = useDebounceFn(firstPageAndReload, SEARCH_DEBOUNCE_MS)
  watch(search, () => void searchSoon())
  watch([type, status, dateRange], firstPageAndReload, { deep: true })
  watch(page, (next) => {
    const moved = pageMovedByLoad
    pageMovedByLoad = null
    if (next !== moved) void loadList()
  })
  watch(pageSize, firstPageAndReload)

  function open(): void {
    void loadList()
    void loadSummary()
    void loadSuggestions()
  }

  async function openCreation(): Promise<void> {
    creation.value = emptyCreation()
    creationErrors.value = {}
    creationOpen.value = true
    await loadPets()
  }

  async function createFromSuggestion(suggestion: ReminderSuggestion): Promise<void> {
    await loadPets()
    const last = formatDay(suggestion.lastVisitDate)
    creation.value = {
      petId: suggestion.petId,
      type: suggestion.type,
      title: `${suggestion.typeLabel || typeLabel(suggestion.type)} (nhắc lại)`,
      dueDate: offeredDueDate(suggestion.suggestedDueDate, now()),
      note: `Lần gần nhất: ${last}${suggestion.lastTitle ? ` · ${suggestion.lastTitle}` : ''}`,
      channels: ['PUSH'],
    }
    creationErrors.value = {}
    creationOpen.value = true
  }

  function toggleChannel(channel: string): void {
    if (channel === 'PUSH') return
    const chosen = creation.value.channels
    creation.value.channels = chosen.includes(channel) ? chosen.filter((entry) => entry !== channel) : [...chosen, channel]
  }

  async function submitCreation(): Promise<void> {
    const form = creation.value
    creationErrors.value = validateReminderForm(form, now(), true)
    if (Object.keys(creationErrors.value).length > 0 || !form.dueDate) return
    creating.value = true
    try {
      const note = form.note.trim()
      await api.create({
        petId: form.petId,
        type: form.type,
        title: form.title.trim(),
        dueDate: dueDateForSending(form.dueDate),
        channels: [...form.channels],
        ...(note ? { note } : {}),
      })
    } catch (error) {
      console.error('Error creating reminder:', error)
      SnackbarQueue.error('Tạo nhắc lịch thất bại')
      return
    } finally {
      creating.value = false
    }
    SnackbarQueue.success('Đã tạo nhắc lịch thành công')
    creationOpen.value = false
    open()
  }

  function openEdit(reminder: Reminder): void {
    editing.value = reminder
    edit.value = { title: reminder.title ?? '', dueDate: new Date(reminder.dueDate), note: reminder.note ?? '' }
    editErrors.value = {}
    editOpen.value = true
  }

  async function submitEdit(): Promise<void> {
    const target = editing.value
    const form = edit.value
    if (!target) return
    const storedDueDate = new Date(target.dueDate)
    editErrors.value = validateReminderForm(form, now(), false, storedDueDate)
    if (Object.keys(editErrors.value).length > 0 || !form.dueDate) return
    const dueDate = form.dueDate.getTime() === storedDueDate.getTime() ? target.dueDate : dueDateForSending(form.dueDate)
    saving.value = true
    let updated: Reminder | undefined
    try {
      const note = form.note.trim()
      const noteChanged = note !== (target.note ?? '').trim()
      updated = await api.update(target.id, { title: form.title.trim(), dueDate, ...(noteChanged ? { note } : {}) })
    } catch (error) {
      console.error('Error updating reminder:', error)
      SnackbarQueue.error('Lưu thay đổi thất bại')
      return
    } finally {
      saving.value = false
    }
    replaceRow(updated)
    SnackbarQueue.success('Đã lưu thay đổi nhắc lịch')
    editOpen.value = false
    void loadSummary()
  }

  /** The changed reminder replaces its row; a change answered without one reloads the list. */
  function replaceRow(updated: Reminder | undefined): void {
    if (updated === undefined) {
      void loadList()
      return
    }
    rows.value = rows.value.map((row) => (row.id === updated.id ? updated : row))
  }

  async function send(reminder: Reminder): Promise<void> {
    if (sendingId.value !== null) return
    sendingId.value = reminder.id
    try {
      replaceRow(await api.send(reminder.id))
      SnackbarQueue.success(`Đã gửi nhắc lịch cho chủ nuôi của bé ${reminder.pet?.name ?? ''}`)
    } catch (error) {
      console.error('Error sending reminder:', error)
      SnackbarQueue.error('Gửi nhắc lịch thất bại')
    } finally {
      sendingId.value = null
    }
  }

  function cancel(reminder: Reminder): void {
    ConfirmDialogService.confirmAction(
      {
        title: 'Huỷ nhắc lịch',
        message: `Bạn có chắc muốn huỷ nhắc lịch "${reminder.title ?? ''}" cho bé ${reminder.pet?.name ?? ''}?`,
        confirmText: 'Huỷ nhắc lịch',
        variant: 'danger',
      },
      async () => {
        try {
          await api.cancel(reminder.id)
        } catch (error) {
          console.error('Error cancelling reminder:', error)
          SnackbarQueue.error('Huỷ nhắc lịch thất bại')
          return
        }
        SnackbarQueue.success('Đã huỷ nhắc lịch')
        void loadList()
        void loadSummary()
      },
    )
  }

  async function openHistory(reminder: Reminder): Promise<void> {
    history.value = null
    historyOpen.value = true
    historyLoading.value = true
    try {
      history.value = await api.detail(reminder.id)
    } catch (error) {
      console.error('Error loading reminder history:', error)
      SnackbarQueue.error('Không thể tải lịch sử gửi nhắc')
    } finally {
      historyLoading.value = false
    }
  }

  return {
    summary, rows, total, loading, page, pageSize, type, status, dateRange, search,
    suggestions, suggestionsLoading, sendingId, pets, cooldownHours,
    creationOpen, creation, creationErrors, creating, editOpen, editing, edit, editErrors, saving,
    historyOpen, historyLoading, history,
    open, loadSuggestions, openCreation, createFromSuggestion, toggleChannel, submitCreation,
    openEdit, submitEdit, send, cancel, openHistory,
  }
}

export type RemindersScreen = ReturnType<typeof useReminders>
