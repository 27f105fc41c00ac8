/** Largest photo the editors take: 15 MB. */
export const MAX_PHOTO_BYTES = 15 * 1024 * 1024

export interface NewPhoto {
  key: number
  file: File
  previewUrl: string
}

export interface PhotoIntake {
  compress: (file: File) => Promise<File>
  /** False when the picture cannot be decoded. */
  isReadable: (file: File) => Promise<boolean>
  createUrl: (file: File) => string
  refuse: (message: string) => void
}

let lastKey = 0

export const tooLargeMessage = (name: string) => `Ảnh "${name}" vượt quá 15MB, vui lòng chọn ảnh khác`
export const unreadableMessage = (name: string) => `Ảnh "${name}" bị lỗi hoặc không đọc được, vui lòng chọn ảnh khác`

/**
 * The picked or dropped files, in order, as new photos: files that are not pictures are skipped,
 * those above 15 MB and those that cannot be decoded are refused with a message, the others shrunk.
 */
export async function takePhotos(files: readonly File[], intake: PhotoIntake): Promise<NewPhoto[]> {
  const taken: NewPhoto[] = []
  for (const file of files) {
    if (!file.type.startsWith('image/')) continue
    if (file.size > MAX_PHOTO_BYTES) {
      intake.refuse(tooLargeMessage(file.name))
      continue
    }
    if (!(await intake.isReadable(file))) {
      intake.refuse(unreadableMessage(file.name))
      continue
    }
    const compressed = await intake.compress(file)
    taken.push({ key: ++lastKey, file: compressed, previewUrl: intake.createUrl(compressed) })
  }
  return taken
}

/** Whether the browser can decode the picture. */
export async function canDecodePicture(file: File): Promise<boolean> {
  try {
    const bitmap = await createImageBitmap(file)
    bitmap.close()
    return true
  } catch {
    return false
  }
}

/** Uploads one after another; the number that failed. */
export async function uploadAll(photos: readonly NewPhoto[], upload: (file: File) => Promise<void>): Promise<number> {
  let failed = 0
  for (const photo of photos) {
    try {
      await upload(photo.file)
    } catch (error) {
      console.error('Upload medical record photo failed:', error)
      failed++
    }
  }
  return failed
}

export const uploadFailureMessage = (count: number) => `Đã lưu bệnh án nhưng ${count} ảnh tải lên thất bại`
