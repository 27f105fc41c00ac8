import type { InventoryItem } from '@features/operations'
import { computed, reactive, ref, shallowRef, watch } from 'vue'
import { useRouter } from 'vue-router'
import { failureText, useAuthStore } from '@core'
import { useAppointmentRepository, type Appointment } from '@features/appointments'
import { useInventoryRepository } from '@features/operations'
import { compressImage, ConfirmDialogService, ImageViewerService, SnackbarQueue } from '@ui'
import { useMedicalRecordRepository } from '../api/medicalRecordRepository'
import {
  formatRecordDate,
  recordCode,
  recordTypeLabel,
  writeMedications,
  writeSupplies,
  type MedicalRecord,
  type MedicationInput,
  type RecordAttachment,
  type SupplyInput,
  type Visit,
} from '../model'
import { activeInventoryItems } from '../shared/choices'
import { canEditRecord } from '../viewer/visitGroups'
import { appointmentDate, appointmentLabel, candidateWindow, hasServiceOfType } from './appointmentChoices'
import { existingLinesChanged, medicineRowsOf, purchaseRowsOf, type MedicineRow, type PurchaseRow } from './lines'
import { canDecodePicture, takePhotos, uploadAll, uploadFailureMessage, type NewPhoto } from './photos'
import { hasErrors, validateEdit, type FieldErrors } from './validation'
import { useLeaveGuard } from './useLeaveGuard'

type EditedVisit = Pick<
  Visit,
  'id' | 'title' | 'visitDate' | 'appointmentId' | 'subjective' | 'objective' | 'assessment' | 'plan' | 'careInstructions' | 'medications' | 'supplies' | 'attachments'
>

const SOAP_KEYS = ['subjective', 'objective', 'assessment', 'plan', 'careInstructions'] as const

/** The visit the form edits; a record without visits is edited through its own fields. */
function visitsOf(record: MedicalRecord): EditedVisit[] {
  if ((record.visits ?? []).length > 0) return record.visits ?? []
  return [{ ...record, medications: [], supplies: [] }]
}

const plainCopy = <T>(value: T): T => JSON.parse(JSON.stringify(value)) as T
const strip = ({ key: _key, timeErrors: _errors, ...line }: MedicineRow): MedicationInput => line
const stripPurchase = ({ key: _key, ...line }: PurchaseRow): SupplyInput => line

/** The editing screen: one visit of a record at a time, its lines, photos and the reason for changed lines. */
export function useRecordEdit(recordId: string) {
  const router = useRouter()
  const auth = useAuthStore()
  const records = useMedicalRecordRepository()
  const appointmentsApi = useAppointmentRepository()
  const inventoryApi = useInventoryRepository()

  const record = shallowRef<MedicalRecord | null>(null)
  const visitId = ref<string | null>(null)
  const form = reactive({ title: '', visitDate: '', subjective: '', objective: '', assessment: '', plan: '', careInstructions: '', appointmentId: null as string | null, reason: '' })
  const medicines = ref<MedicineRow[]>([])
  const purchases = ref<PurchaseRow[]>([])
  const existingPhotos = shallowRef<RecordAttachment[]>([])
  const markedForDeletion = ref<Set<string>>(new Set())
  const photos = shallowRef<NewPhoto[]>([])
  const errors = ref<FieldErrors>({})
  const candidates = shallowRef<Appointment[]>([])
  const inventory = shallowRef<InventoryItem[]>([])
  const loading = ref(true)
  const notFound = ref(false)
  const candidatesLoading = ref(false)
  const saving = ref(false)
  let justSaved = false
  let snapshot = { soap: '', written: '', loaded: { medicines: [] as MedicationInput[], purchases: [] as SupplyInput[] } }

  const visits = computed(() => (record.value ? visitsOf(record.value) : []))
  const visit = computed(() => visits.value.find((candidate) => candidate.id === visitId.value))
  const offeredCandidates = computed(() =>
    candidates.value.filter((appointment) => !record.value?.recordType || hasServiceOfType(appointment, record.value.recordType)),
  )
  const visitOptions = computed(() =>
    [...visits.value].reverse().map((entry, index) => ({
      value: entry.id,
      label: `${formatRecordDate(entry.visitDate)} · ${entry.title ?? ''}${index === 0 ? ' (gần nhất)' : ''}`,
    })),
  )
  const shownPhotos = computed(() => existingPhotos.value.filter((photo) => !markedForDeletion.value.has(photo.id)))
  const relatedAppointmentText = computed(() => {
    const id = visit.value?.appointmentId
    if (!id) return 'Không liên kết'
    const appointment = candidates.value.find((candidate) => candidate.id === id)
    return appointment ? appointmentLabel(appointment) : recordCode(id)
  })

  const soapText = () => JSON.stringify(SOAP_KEYS.map((key) => form[key]))
  const writtenText = () => JSON.stringify([writeMedications(medicines.value), writeSupplies(purchases.value)])
  const currentLines = () => ({ medicines: medicines.value.map(strip), purchases: purchases.value.map(stripPurchase) })
  const linesChanged = computed(() => existingLinesChanged(snapshot.loaded, currentLines()))

  function hasUnsavedChanges(): boolean {
    if (justSaved || !visit.value) return false
    return (
      soapText() !== snapshot.soap ||
      photos.value.length > 0 ||
      markedForDeletion.value.size > 0 ||
      (!visit.value.appointmentId && Boolean(form.appointmentId)) ||
      writtenText() !== snapshot.written
    )
  }
  const { allowLeaving } = useLeaveGuard(hasUnsavedChanges)

  function releasePhotos(): void {
    for (const photo of photos.value) URL.revokeObjectURL(photo.previewUrl)
    photos.value = []
  }

  function loadVisit(entry: EditedVisit): void {
    for (const key of SOAP_KEYS) form[key] = entry[key] ?? ''
    form.title = entry.title ?? ''
    form.visitDate = entry.visitDate ?? ''
    form.appointmentId = null
    form.reason = ''
    existingPhotos.value = [...(entry.attachments ?? [])]
    markedForDeletion.value = new Set()
    releasePhotos()
    errors.value = {}
    medicines.value = medicineRowsOf(entry.medications)
    purchases.value = purchaseRowsOf(entry.supplies)
    snapshot = { soap: soapText(), written: writtenText(), loaded: plainCopy(currentLines()) }
  }

  watch(
    () => form.appointmentId,
    (id) => {
      const entry = visit.value
      if (!entry || entry.appointmentId) return
      const appointment = candidates.value.find((candidate) => candidate.id === id)
      if (!appointment) {
        form.title = entry.title ?? ''
        form.visitDate = entry.visitDate ?? ''
        return
      }
      const date = appointmentDate(appointment)
      if (date) {
        form.visitDate = date.toISOString()
        form.title = `Bệnh án ${recordTypeLabel(record.value?.recordType)} ${formatRecordDate(date)}`
      }
    },
  )
  for (const key of ['subjective', 'objective', 'assessment', 'plan', 'reason'] as const) {
    watch(
      () => form[key],
      () => {
        if (errors.value[key]) errors.value = { ...errors.value, [key]: undefined }
      },
    )
  }

  function chooseVisit(id: string): void {
    if (id === visitId.value) return
    const target = visits.value.find((candidate) => candidate.id === id)
    if (!target) return
    const change = () => {
      visitId.value = id
      loadVisit(target)
    }
    if (!hasUnsavedChanges()) return change()
    ConfirmDialogService.confirmAction(
      {
        title: 'Chuyển buổi khám',
        message: 'Bạn có thay đổi chưa lưu ở buổi khám hiện tại — chuyển sang buổi khác sẽ mất các thay đổi này. Tiếp tục?',
        confirmText: 'Chuyển buổi',
        variant: 'danger',
      },
      change,
    )
  }

  async function loadCandidates(petId: string | null | undefined): Promise<void> {
    candidatesLoading.value = true
    try {
      const page = await appointmentsApi.getAppointments({ ...candidateWindow(), size: 200 })
      candidates.value = page.items.filter((appointment) => Boolean(petId) && appointment.pet?.id === petId)
    } catch (error) {
      console.error('Load candidate appointments failed:', error)
    } finally {
      candidatesLoading.value = false
    }
  }

  async function enter(): Promise<void> {
    void inventoryApi
      .getItems()
      .then((items) => {
        inventory.value = activeInventoryItems(items)
      })
      .catch((error: unknown) => console.error('Load inventory items failed:', error))
    let loaded: MedicalRecord
    try {
      loaded = await records.getProviderMedicalRecordById(recordId)
    } catch (error) {
      console.error('Load medical record failed:', error)
      SnackbarQueue.error('Không thể tải bệnh án')
      notFound.value = true
      loading.value = false
      return
    }
    const memberships = (auth.user?.providers ?? []).map((membership) => membership.providerId)
    if (!canEditRecord(memberships, loaded)) {
      SnackbarQueue.error('Bệnh án này thuộc phòng khám khác — bạn không có quyền sửa.')
      allowLeaving()
      await router.replace('/records')
      return
    }
    record.value = loaded
    const latest = visitsOf(loaded).at(-1)
    if (latest) {
      visitId.value = latest.id
      loadVisit(latest)
    }
    loading.value = false
    await loadCandidates(loaded.petId)
  }

  async function addPhotos(files: readonly File[]): Promise<void> {
    const taken = await takePhotos(files, {
      compress: compressImage,
      isReadable: canDecodePicture,
      createUrl: (file) => URL.createObjectURL(file),
      refuse: (message) => SnackbarQueue.error(message),
    })
    photos.value = [...photos.value, ...taken]
  }

  function removePhoto(key: number): void {
    const photo = photos.value.find((candidate) => candidate.key === key)
    if (photo) URL.revokeObjectURL(photo.previewUrl)
    photos.value = photos.value.filter((candidate) => candidate.key !== key)
  }

  /** Asks, then hides the photo; it is deleted on the backend when the visit is saved. */
  function markForDeletion(id: string): void {
    ConfirmDialogService.confirmAction(
      { title: 'Xoá ảnh', message: 'Ảnh này sẽ bị xoá khỏi buổi khám khi bạn lưu thay đổi. Tiếp tục?', confirmText: 'Xoá ảnh', variant: 'danger' },
      () => {
        markedForDeletion.value = new Set([...markedForDeletion.value, id])
      },
    )
  }

  function openExisting(index: number): void {
    ImageViewerService.openImageViewer(
      shownPhotos.value.map((photo) => photo.fileUrl ?? ''),
      index,
    )
  }

  async function save(): Promise<void> {
    const entry = visit.value
    if (saving.value) return
    const changed = linesChanged.value
    errors.value = validateEdit(form, medicines.value, changed, form.reason, purchases.value)
    if (hasErrors(errors.value) || !entry) return
    saving.value = true
    try {
      try {
        await records.updateProviderMedicalRecord(entry.id, {
          title: form.title,
          visitDate: form.visitDate || new Date().toISOString(),
          subjective: form.subjective,
          objective: form.objective,
          assessment: form.assessment,
          plan: form.plan,
          careInstructions: form.careInstructions,
          medications: writeMedications(medicines.value),
          supplies: writeSupplies(purchases.value),
          ...(changed ? { reason: form.reason.trim() } : {}),
          ...(!entry.appointmentId && form.appointmentId ? { appointmentId: form.appointmentId } : {}),
        })
      } catch (error) {
        console.error('Update medical record failed:', error)
        SnackbarQueue.error(failureText(error, 'Không thể cập nhật bệnh án'))
        return
      }
      for (const attachmentId of markedForDeletion.value) {
        await records.deleteMedicalRecordAttachment(entry.id, attachmentId).catch((error: unknown) => console.error('Delete medical record photo failed:', error))
      }
      const failed = await uploadAll(photos.value, (file) => records.uploadMedicalRecordAttachment(entry.id, file))
      if (failed > 0) SnackbarQueue.error(uploadFailureMessage(failed))
      else SnackbarQueue.success('Đã cập nhật bệnh án')
      justSaved = true
      allowLeaving()
      await router.push(`/records/${encodeURIComponent(recordId)}`)
    } finally {
      saving.value = false
    }
  }

  return {
    record,
    visitId,
    visit,
    visits,
    visitOptions,
    form,
    medicines,
    purchases,
    shownPhotos,
    photos,
    errors,
    inventory,
    offeredCandidates,
    candidatesLoading,
    relatedAppointmentText,
    linesChanged,
    loading,
    notFound,
    saving,
    enter,
    chooseVisit,
    addPhotos,
    removePhoto,
    markForDeletion,
    openExisting,
    releasePhotos,
    save,
  }
}
