import { computed, reactive, ref, shallowRef } from 'vue'
import { useAuthStore } from '@core'
import { effectiveTime, useAppointmentRepository, type Appointment } from '@features/appointments'
import { SnackbarQueue } from '@ui'
import { useMedicalRecordRepository } from '../api/medicalRecordRepository'
import { hasSoapContent, toVisitViews, type MedicalRecord } from '../model'
import { canEditRecord, medicationGroups, photoGroups, supplyGroups } from './visitGroups'

export type ViewerSection = 'soap' | 'medications' | 'supplies' | 'photos'

/** The record view: the record, the appointments linked to it and which visit groups are collapsed. */
export function useRecordViewer(recordId: string) {
  const records = useMedicalRecordRepository()
  const appointmentsApi = useAppointmentRepository()
  const auth = useAuthStore()

  const record = shallowRef<MedicalRecord | null>(null)
  const appointments = shallowRef<Appointment[]>([])
  const loading = ref(true)
  const appointmentsLoading = ref(false)
  const notFound = ref(false)
  const collapsed = reactive<Record<ViewerSection, Set<string>>>({
    soap: new Set(),
    medications: new Set(),
    supplies: new Set(),
    photos: new Set(),
  })

  const visitViews = computed(() => (record.value ? toVisitViews(record.value) : []))
  const soapShown = computed(() => hasSoapContent(visitViews.value))
  const medications = computed(() => (record.value ? medicationGroups(record.value) : []))
  const supplies = computed(() => (record.value ? supplyGroups(record.value) : []))
  const photos = computed(() => (record.value ? photoGroups(record.value) : []))
  const editable = computed(() =>
    record.value ? canEditRecord((auth.user?.providers ?? []).map((membership) => membership.providerId), record.value) : false,
  )

  function toggle(section: ViewerSection, visitId: string): void {
    const set = collapsed[section]
    if (set.has(visitId)) set.delete(visitId)
    else set.add(visitId)
  }

  async function loadAppointments(id: string): Promise<void> {
    appointmentsLoading.value = true
    try {
      const page = await appointmentsApi.getAppointments({ medicalRecordId: id, size: 50 })
      appointments.value = [...page.items].sort((a, b) => effectiveTime(b).getTime() - effectiveTime(a).getTime())
    } catch (error) {
      console.error('Load record appointments failed:', error)
    } finally {
      appointmentsLoading.value = false
    }
  }

  async function load(): Promise<void> {
    loading.value = true
    let loaded: MedicalRecord
    try {
      loaded = await records.getProviderMedicalRecordById(recordId)
      record.value = loaded
    } catch (error) {
      console.error('Load medical record failed:', error)
      SnackbarQueue.error('Không thể tải chi tiết bệnh án')
      notFound.value = true
      return
    } finally {
      loading.value = false
    }
    await loadAppointments(loaded.id)
  }

  return { record, appointments, loading, appointmentsLoading, notFound, collapsed, visitViews, soapShown, medications, supplies, photos, editable, toggle, load }
}
