import { browserSessionStorage, failureText, useFormDraftKey } from '@core'
import type { InventoryItem } from '@features/operations'
import { computed, nextTick, reactive, ref, shallowRef, watch } from 'vue'
import { useRouter } from 'vue-router'
import { useCustomerRepository } from '@features/customers'
import { useAppointmentRepository, type Appointment } from '@features/appointments'
import { useInventoryRepository } from '@features/operations'
import { compressImage, SnackbarQueue } from '@ui'
import { useMedicalRecordRepository } from '../api/medicalRecordRepository'
import {
  readNumber,
  writeMedications,
  writeSupplies,
  type PetRecordSummary,
  type RecordCreateBody,
} from '../model'
import type { Customer, Pet } from '@features/customers'
import { activeInventoryItems } from '../shared/choices'
import { appointmentDate, candidateWindow, hasServiceOfType, presetRecordType } from './appointmentChoices'
import { clearDraft, draftOrigin, NEW_RECORD_DRAFT_FORM, readDraft, saveDraft, type DraftPlace, type NewRecordDraft } from './draft'
import { medicineRowFrom, newMedicineRow, newPurchaseRow, purchaseRowFrom, type MedicineRow, type PurchaseRow } from './lines'
import { canDecodePicture, takePhotos, uploadAll, uploadFailureMessage, type NewPhoto } from './photos'
import { hasErrors, validateCreate, type FieldErrors, type FieldKey } from './validation'
import { useLeaveGuard } from './useLeaveGuard'

export interface NewRecordQuery {
  customerId?: string
  petId?: string
  appointmentId?: string
}


/** The creation screen: presetting from the query, the form, its draft and saving. */
export function useRecordCreate(query: NewRecordQuery) {
  const router = useRouter()
  const records = useMedicalRecordRepository()
  const customersApi = useCustomerRepository()
  const appointmentsApi = useAppointmentRepository()
  const inventoryApi = useInventoryRepository()
  const draftPlace: DraftPlace = { storage: browserSessionStorage(), key: useFormDraftKey(NEW_RECORD_DRAFT_FORM) }
  const origin = draftOrigin(query)

  const form = reactive({
    customerId: null as string | null,
    petId: null as string | null,
    recordType: null as string | null,
    appointmentId: null as string | null,
    linkMode: 'new' as 'new' | 'existing',
    linkRecordId: null as string | null,
    title: '',
    visitDate: new Date() as Date | null,
    subjective: '',
    objective: '',
    assessment: '',
    plan: '',
    careInstructions: '',
    weight: '',
  })
  const medicines = ref<MedicineRow[]>([])
  const purchases = ref<PurchaseRow[]>([])
  const photos = shallowRef<NewPhoto[]>([])
  const errors = ref<FieldErrors>({})

  const customers = shallowRef<Customer[]>([])
  const pets = shallowRef<Pet[]>([])
  const candidates = shallowRef<Appointment[]>([])
  const petRecords = shallowRef<PetRecordSummary[]>([])
  const inventory = shallowRef<InventoryItem[]>([])
  const locked = ref(false)
  /**
   * The record type is locked with the appointment only when the appointment gives one; an
   * appointment whose first service is of no record type (transport, none) leaves it to the user.
   */
  const typeLocked = ref(false)
  const presetting = ref(true)
  const petsLoading = ref(false)
  const candidatesLoading = ref(false)
  const saving = ref(false)
  let justSaved = false
  let baseline = ''

  /** Completed appointments of the pet, of the chosen record type when there is one. */
  const offeredCandidates = computed(() =>
    locked.value ? candidates.value : candidates.value.filter(
      (appointment) =>
        appointment.status === 'COMPLETED' &&
        appointment.pet?.id === form.petId &&
        (!form.recordType || hasServiceOfType(appointment, form.recordType)),
    ),
  )

  function snapshot(): NewRecordDraft {
    const strip = <T extends { key: number }>(row: T) => {
      const { key: _key, ...rest } = row
      return rest
    }
    return {
      origin,
      customerId: form.customerId,
      petId: form.petId,
      recordType: form.recordType,
      appointmentId: form.appointmentId,
      linkMode: form.linkMode,
      linkRecordId: form.linkRecordId,
      title: form.title,
      visitDate: form.visitDate ? form.visitDate.toISOString() : null,
      subjective: form.subjective,
      objective: form.objective,
      assessment: form.assessment,
      plan: form.plan,
      careInstructions: form.careInstructions,
      weight: form.weight,
      medicines: medicines.value.map((row) => {
        const { timeErrors: _errors, id: _id, ...rest } = strip(row)
        return rest
      }),
      purchases: purchases.value.map((row) => {
        const { id: _id, ...rest } = strip(row)
        return rest
      }),
    }
  }
  const snapshotText = computed(() => JSON.stringify({ ...snapshot(), visitDate: null }))
  const hasUnsavedChanges = () => !justSaved && (snapshotText.value !== baseline || photos.value.length > 0)
  const { allowLeaving } = useLeaveGuard(hasUnsavedChanges, { onLeave: () => clearDraft(draftPlace) })

  watch(snapshotText, (text) => {
    if (presetting.value || justSaved) return
    if (text === baseline) clearDraft(draftPlace)
    else saveDraft(draftPlace, snapshot())
  })

  async function loadPetLists(petId: string): Promise<void> {
    candidatesLoading.value = true
    const pet = pets.value.find((candidate) => candidate.id === petId)
    await Promise.all([
      records
        .getPetMedicalRecords(petId)
        .then((list) => {
          if (form.petId === petId) petRecords.value = list
        })
        .catch((error: unknown) => console.error('Load pet medical records failed:', error)),
      appointmentsApi
        .getAppointments({ ...candidateWindow(), search: pet?.name ?? '', status: 'COMPLETED', size: 200 })
        .then((page) => {
          if (form.petId === petId) candidates.value = page.items.filter((appointment) => appointment.pet?.id === petId)
        })
        .catch((error: unknown) => console.error('Load candidate appointments failed:', error)),
    ])
    candidatesLoading.value = false
  }

  async function loadCustomerPets(customerId: string): Promise<void> {
    petsLoading.value = true
    try {
      const customer = await customersApi.getProviderCustomerById(customerId)
      if (form.customerId === customerId) pets.value = customer.pets ?? []
    } catch (error) {
      console.error('Load customer pets failed:', error)
      SnackbarQueue.error('Không thể tải danh sách thú cưng')
    } finally {
      petsLoading.value = false
    }
  }

  watch(
    () => form.customerId,
    (id) => {
      if (presetting.value) return
      form.petId = null
      form.appointmentId = null
      pets.value = []
      candidates.value = []
      if (id) void loadCustomerPets(id)
    },
  )
  watch(
    () => form.petId,
    (id) => {
      if (presetting.value) return
      form.appointmentId = null
      candidates.value = []
      form.linkRecordId = null
      petRecords.value = []
      form.linkMode = 'new'
      if (id) void loadPetLists(id)
    },
  )
  watch(
    () => form.appointmentId,
    (id) => {
      const appointment = candidates.value.find((candidate) => candidate.id === id)
      if (!appointment) return
      const date = appointmentDate(appointment)
      if (date) form.visitDate = date
      const type = presetRecordType(appointment)
      if (type) form.recordType = type
    },
  )
  watch(
    () => form.recordType,
    () => {
      if (locked.value || !form.appointmentId) return
      if (!offeredCandidates.value.some((appointment) => appointment.id === form.appointmentId)) form.appointmentId = null
    },
  )
  watch(petRecords, (list) => {
    if (list.length === 0) form.linkMode = 'new'
  })
  watch(
    () => form.linkMode,
    (mode) => {
      if (mode === 'new') form.linkRecordId = null
    },
  )
  const ERROR_FIELDS: [FieldKey, () => unknown][] = [
    ['customer', () => form.customerId],
    ['pet', () => form.petId],
    ['recordType', () => form.recordType],
    ['title', () => form.title],
    ['weight', () => form.weight],
    ['subjective', () => form.subjective],
    ['objective', () => form.objective],
    ['assessment', () => form.assessment],
    ['plan', () => form.plan],
  ]
  for (const [key, source] of ERROR_FIELDS) {
    watch(source, () => {
      if (errors.value[key]) errors.value = { ...errors.value, [key]: undefined }
    })
  }

  function addCustomerChoice(customer: Customer): void {
    if (!customers.value.some((candidate) => candidate.id === customer.id)) customers.value = [customer, ...customers.value]
  }

  async function presetFromAppointment(customerId: string, petId: string, appointmentId: string): Promise<void> {
    try {
      const [customerAnswer, appointment, summaries] = await Promise.all([
        customersApi.getProviderCustomerById(customerId),
        appointmentsApi.getAppointmentDetails(appointmentId),
        records.getPetMedicalRecords(petId).catch((): PetRecordSummary[] => []),
      ])
      const customer = customerAnswer
      addCustomerChoice(customer)
      pets.value = customer.pets ?? []
      candidates.value = [appointment]
      petRecords.value = summaries
      form.customerId = customer.id
      form.petId = petId
      form.appointmentId = appointment.id
      locked.value = true
      typeLocked.value = presetRecordType(appointment) !== undefined
    } catch (error) {
      console.error('Preset from appointment failed:', error)
      SnackbarQueue.error('Không thể tải thông tin lịch hẹn để điền sẵn')
    }
  }

  async function presetFromPet(customerId: string, petId: string): Promise<void> {
    try {
      const [customerAnswer, summaries] = await Promise.all([
        customersApi.getProviderCustomerById(customerId),
        records.getPetMedicalRecords(petId),
      ])
      const customer = customerAnswer
      addCustomerChoice(customer)
      pets.value = customer.pets ?? []
      petRecords.value = summaries
      form.customerId = customer.id
      form.petId = petId
      void loadPetLists(petId)
    } catch (error) {
      console.error('Preset from pet failed:', error)
      SnackbarQueue.error('Không thể tải thông tin khách hàng để điền sẵn')
    }
  }

  /** Puts a draft kept from before a reload back into the form; locked fields keep their preset. */
  async function restoreDraft(draft: NewRecordDraft): Promise<void> {
    if (!locked.value) {
      if (draft.customerId && draft.customerId !== form.customerId) {
        form.customerId = draft.customerId
        await loadCustomerPets(draft.customerId)
      }
      if (draft.petId && draft.petId !== form.petId) {
        form.petId = draft.petId
        await loadPetLists(draft.petId)
      }
      form.recordType = draft.recordType
      form.appointmentId = draft.appointmentId
      await nextTick()
      form.visitDate = draft.visitDate ? new Date(draft.visitDate) : form.visitDate
    } else if (!typeLocked.value) form.recordType = draft.recordType
    form.linkMode = draft.linkMode
    form.linkRecordId = draft.linkRecordId
    form.title = draft.title
    form.subjective = draft.subjective
    form.objective = draft.objective
    form.assessment = draft.assessment
    form.plan = draft.plan
    form.careInstructions = draft.careInstructions
    form.weight = draft.weight
    medicines.value = draft.medicines.map((line) => medicineRowFrom(line))
    purchases.value = draft.purchases.map((line) => purchaseRowFrom(line))
  }

  async function enter(): Promise<void> {
    presetting.value = true
    void customersApi
      .getProviderCustomers({ page: 0, size: 200 })
      .then((page) => {
        const loaded = page.items
        const extra = customers.value.filter((customer) => !loaded.some((candidate) => candidate.id === customer.id))
        customers.value = [...extra, ...loaded]
      })
      .catch((error: unknown) => console.error('Load customers failed:', error))
    void inventoryApi
      .getItems()
      .then((items) => {
        inventory.value = activeInventoryItems(items)
      })
      .catch((error: unknown) => console.error('Load inventory items failed:', error))

    if (query.customerId && query.petId && query.appointmentId) await presetFromAppointment(query.customerId, query.petId, query.appointmentId)
    else if (query.customerId && query.petId) await presetFromPet(query.customerId, query.petId)
    await nextTick()
    baseline = snapshotText.value
    const draft = readDraft(draftPlace, origin)
    if (draft) await restoreDraft(draft)
    await nextTick()
    presetting.value = false
  }

  function buildBody(): RecordCreateBody {
    const optional = (name: 'subjective' | 'objective' | 'assessment' | 'plan' | 'careInstructions') =>
      form[name].trim() === '' ? {} : { [name]: form[name] }
    const weight = readNumber(form.weight)
    return {
      petId: form.petId ?? '',
      appointmentId: form.appointmentId || null,
      ...(form.linkMode === 'existing' && form.linkRecordId ? { linkToRecordId: form.linkRecordId } : {}),
      type: form.recordType ?? '',
      title: form.title.trim(),
      visitDate: (form.visitDate ?? new Date()).toISOString(),
      ...optional('subjective'),
      ...optional('objective'),
      ...optional('assessment'),
      ...optional('plan'),
      ...optional('careInstructions'),
      ...(weight !== undefined && weight > 0 ? { weightKg: weight } : {}),
      medications: writeMedications(medicines.value),
      supplies: writeSupplies(purchases.value),
    }
  }

  async function save(): Promise<void> {
    if (saving.value) return
    errors.value = validateCreate(form, medicines.value, purchases.value)
    if (hasErrors(errors.value)) return
    saving.value = true
    try {
      let createdId: string
      try {
        createdId = (await records.createProviderMedicalRecord(buildBody())).id
      } catch (error) {
        console.error('Create medical record failed:', error)
        SnackbarQueue.error(failureText(error, 'Không thể lưu bệnh án'))
        return
      }
      const failed = await uploadAll(photos.value, (file) => records.uploadMedicalRecordAttachment(createdId, file))
      justSaved = true
      clearDraft(draftPlace)
      allowLeaving()
      if (failed > 0) SnackbarQueue.error(uploadFailureMessage(failed))
      else SnackbarQueue.success('Thêm bệnh án thành công')
      await router.push('/records')
    } finally {
      saving.value = false
    }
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

  function releasePhotos(): void {
    for (const photo of photos.value) URL.revokeObjectURL(photo.previewUrl)
  }

  return {
    form,
    medicines,
    purchases,
    photos,
    errors,
    customers,
    pets,
    offeredCandidates,
    petRecords,
    inventory,
    locked,
    typeLocked,
    petsLoading,
    candidatesLoading,
    saving,
    enter,
    save,
    addPhotos,
    removePhoto,
    releasePhotos,
    addMedicine: () => medicines.value.push(newMedicineRow()),
    addPurchase: () => purchases.value.push(newPurchaseRow()),
  }
}
