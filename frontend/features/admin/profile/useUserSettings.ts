import { computed, ref, watch } from 'vue'
import { storeToRefs } from 'pinia'
import { failureText, useAuthRepository, useAuthStore } from '@core'
import { compressImage, isBlankText, pictureAddress, SnackbarQueue } from '@ui'
import { usePictureChoice } from '../components/usePictureChoice'

/** The user's own name and avatar; each answer replaces the signed-in user, so the header follows at once. */
/** Why a name cannot be the user's own: nothing visible in it (spaces or zero-width characters only). */
export function profileNameError(name: string): string {
  return isBlankText(name) ? 'Vui lòng nhập họ và tên' : ''
}

export function useUserSettings() {
  const auth = useAuthStore()
  const { user } = storeToRefs(auth)
  const repository = useAuthRepository()
  const picture = usePictureChoice('Vui lòng chọn một tệp ảnh')

  const name = ref(user.value?.fullName ?? '')
  const nameError = ref('')
  const saving = ref(false)
  const avatarFailed = ref(false)

  const shownAvatar = computed(() => pictureAddress(picture.pending.value?.preview ?? user.value?.avatarUrl))
  const initial = computed(() => (name.value.trim() || user.value?.fullName || 'U').charAt(0).toUpperCase())
  watch(shownAvatar, () => {
    avatarFailed.value = false
  })

  function setName(value: string): void {
    name.value = value
    nameError.value = ''
  }

  async function save(): Promise<void> {
    if (saving.value) return
    const fullName = name.value.trim()
    const error = profileNameError(fullName)
    if (error) {
      nameError.value = error
      return
    }
    saving.value = true
    try {
      const pending = picture.pending.value
      if (pending) {
        auth.setUser(await repository.uploadAvatar(await compressImage(pending.file)))
        picture.clearPending()
      }
      auth.setUser(await repository.updateProfile(fullName))
      name.value = fullName
      SnackbarQueue.success('Đã cập nhật hồ sơ')
    } catch (error) {
      SnackbarQueue.error(failureText(error, 'Không thể cập nhật hồ sơ'))
    } finally {
      saving.value = false
    }
  }

  return { user, name, nameError, saving, avatarFailed, shownAvatar, initial, picture, setName, save }
}
