import { computed, reactive, ref, shallowRef, watch } from 'vue'
import { failureText, type ProviderProfile, useClinicProfile, useClinicProfileRepository } from '@core'
import { isScheduleValid, validateDaySchedule, type DayScheduleErrors } from '@features/appointments'
import { compressImage, pictureAddress, SnackbarQueue } from '@ui'
import { useClinicSettingsRepository } from '../api/clinicSettingsRepository'
import { usePictureChoice } from '../components/usePictureChoice'
import { EMPTY_PROFILE_FORM, profileFormOf, profileUpdateOf, validateProfileForm, type ProfileErrors, type ProfileField, type ProfileForm } from './profileForm'
import { copyMondayToWeekdays, defaultWeek, weekFromSchedule, withLunch, withOpen, type EditableDay } from './week'

/** The clinic's profile, logo and working week on the settings screen. */
export function useClinicSettings() {
  const readRepository = useClinicProfileRepository()
  const repository = useClinicSettingsRepository()
  const layoutProfile = useClinicProfile()
  const logo = usePictureChoice('Vui lòng chọn file ảnh')

  const profile = shallowRef<ProviderProfile | null>(null)
  const loading = ref(true)
  const form = reactive<ProfileForm>({ ...EMPTY_PROFILE_FORM })
  const errors = reactive<ProfileErrors>({})
  const saving = ref(false)
  const logoFailed = ref(false)
  const week = ref<EditableDay[]>(defaultWeek())
  const weekSaving = ref(false)

  const shownLogo = computed(() => pictureAddress(logo.pending.value?.preview ?? (typeof profile.value?.logoUrl === 'string' ? profile.value.logoUrl : null)))
  watch(shownLogo, () => {
    logoFailed.value = false
  })
  const dayErrors = computed<DayScheduleErrors[]>(() => week.value.map((day) => validateDaySchedule(day)))

  /**
   * The shown profile, shared with the layout's clinic card. A change answered without a
   * readable profile still succeeded; the profile is then read again.
   */
  async function showProfile(next: ProviderProfile | undefined): Promise<ProviderProfile | null> {
    let shown = next ?? null
    if (shown === null) {
      try {
        shown = await readRepository.getProviderProfile()
      } catch (error) {
        console.error('Failed to load provider profile:', error)
        return null
      }
    }
    profile.value = shown
    layoutProfile.value = shown
    return shown
  }

  function loadWeek(schedule: unknown): void {
    const loaded = weekFromSchedule(schedule)
    if (loaded) week.value = loaded
  }

  async function load(): Promise<void> {
    loading.value = true
    try {
      const loaded = await readRepository.getProviderProfile()
      profile.value = loaded
      Object.assign(form, profileFormOf(loaded))
      loadWeek(loaded.workingHoursSchedule)
    } catch (error) {
      console.error('Failed to load provider profile:', error)
      SnackbarQueue.error('Không thể tải thông tin phòng khám')
    } finally {
      loading.value = false
    }
  }

  function setField(field: ProfileField, value: string): void {
    form[field] = value
    delete errors[field]
  }

  async function saveProfile(): Promise<void> {
    if (saving.value) return
    for (const key of Object.keys(errors) as ProfileField[]) delete errors[key]
    const found = validateProfileForm(form)
    Object.assign(errors, found)
    if (Object.keys(found).length > 0) return
    saving.value = true
    let logoFailedToUpload = false
    try {
      const pending = logo.pending.value
      if (pending) {
        try {
          await showProfile(await repository.uploadProviderLogo(await compressImage(pending.file)))
          logo.clearPending()
        } catch (error) {
          console.error('Failed to upload logo:', error)
          logoFailedToUpload = true
        }
      }
      await showProfile(await repository.updateProviderProfile(profileUpdateOf(form)))
      if (logoFailedToUpload) SnackbarQueue.error('Đã lưu thông tin phòng khám nhưng không thể tải lên logo')
      else SnackbarQueue.success('Đã lưu thông tin phòng khám')
    } catch (error) {
      SnackbarQueue.error(failureText(error, 'Không thể lưu thông tin phòng khám'))
    } finally {
      saving.value = false
    }
  }

  function updateDay(index: number, change: (day: EditableDay) => EditableDay): void {
    const day = week.value[index]
    if (!day) return
    week.value = week.value.map((entry, at) => (at === index ? change(day) : entry))
  }

  const setOpen = (index: number, open: boolean) => updateDay(index, (day) => withOpen(day, open))
  const setLunch = (index: number, lunch: boolean) => updateDay(index, (day) => withLunch(day, lunch))
  const setTime = (index: number, field: 'openTime' | 'closeTime' | 'lunchStart' | 'lunchEnd', value: string) =>
    updateDay(index, (day) => ({ ...day, [field]: value }))
  function copyMonday(): void {
    week.value = copyMondayToWeekdays(week.value)
  }

  async function saveWeek(): Promise<void> {
    if (weekSaving.value) return
    if (!isScheduleValid(week.value)) {
      SnackbarQueue.error('Vui lòng kiểm tra lại giờ làm việc, giờ đóng cửa phải sau giờ mở cửa và giờ nghỉ trưa phải hợp lệ')
      return
    }
    weekSaving.value = true
    try {
      const saved = await showProfile(await repository.updateProviderWorkingHours(week.value.map((day) => ({ ...day }))))
      if (saved) loadWeek(saved.workingHoursSchedule)
      SnackbarQueue.success('Đã lưu giờ làm việc')
    } catch (error) {
      SnackbarQueue.error(failureText(error, 'Không thể lưu giờ làm việc'))
    } finally {
      weekSaving.value = false
    }
  }

  return {
    profile,
    loading,
    form,
    errors,
    saving,
    logo,
    logoFailed,
    shownLogo,
    week,
    weekSaving,
    dayErrors,
    load,
    setField,
    saveProfile,
    setOpen,
    setLunch,
    setTime,
    copyMonday,
    saveWeek,
  }
}
