import { onBeforeUnmount, ref, shallowRef } from 'vue'
import { SnackbarQueue } from '@ui'

export interface PendingPicture {
  file: File
  preview: string
}

/**
 * A picture chosen by file or drop, cropped, and kept pending with its local preview until the
 * screen uploads it. Every local preview is released when it is replaced and when the screen goes.
 */
export function usePictureChoice(refusal: string) {
  const cropSource = ref('')
  const cropMimeType = ref('image/jpeg')
  const cropOpen = ref(false)
  const pending = shallowRef<PendingPicture | null>(null)

  function releaseSource(): void {
    if (cropSource.value) URL.revokeObjectURL(cropSource.value)
    cropSource.value = ''
  }

  /** Takes a chosen file: anything but a picture is refused, a picture opens the crop popup. */
  function choose(file: File | null | undefined): void {
    if (!file) return
    if (!file.type.startsWith('image/')) {
      SnackbarQueue.error(refusal)
      return
    }
    releaseSource()
    cropSource.value = URL.createObjectURL(file)
    cropMimeType.value = file.type
    cropOpen.value = true
  }

  function onCropped(file: File): void {
    clearPending()
    pending.value = { file, preview: URL.createObjectURL(file) }
    releaseSource()
  }

  function onCropCancelled(): void {
    releaseSource()
  }

  function clearPending(): void {
    if (pending.value) URL.revokeObjectURL(pending.value.preview)
    pending.value = null
  }

  onBeforeUnmount(() => {
    releaseSource()
    clearPending()
  })

  return { cropSource, cropMimeType, cropOpen, pending, choose, onCropped, onCropCancelled, clearPending }
}
