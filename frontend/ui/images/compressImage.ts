import { canvasToFile, DEFAULT_JPEG_QUALITY } from './canvasToFile'
import { browserPictureEnvironment, type PictureEnvironment } from './imageDecoding'

export const MAX_IMAGE_SIDE = 1920

/** Target size: the longer side at most 1920 px, never enlarged. */
export function compressedSize(naturalWidth: number, naturalHeight: number): { width: number; height: number } {
  const factor = Math.min(1, MAX_IMAGE_SIDE / Math.max(naturalWidth, naturalHeight))
  return { width: Math.round(naturalWidth * factor), height: Math.round(naturalHeight * factor) }
}

/**
 * Shrinks a picked picture before upload. Never fails towards the caller: any
 * problem leaves the picked file to be uploaded as it is, and the new file is
 * used only when it is smaller.
 */
export async function compressImage(file: File, environment: PictureEnvironment = browserPictureEnvironment): Promise<File> {
  if (!file.type.startsWith('image/') || file.type === 'image/gif') return file
  let url: string | undefined
  try {
    url = environment.createObjectURL(file)
    const picture = await environment.decode(url)
    const { width, height } = compressedSize(picture.naturalWidth, picture.naturalHeight)
    const canvas = environment.createCanvas(width, height)
    const context = canvas.getContext('2d')
    if (!context) return file
    if (file.type !== 'image/png') {
      context.fillStyle = '#ffffff'
      context.fillRect(0, 0, width, height)
    }
    context.drawImage(picture.source, 0, 0, width, height)
    const compressed = await canvasToFile(canvas, file.type, file.name, DEFAULT_JPEG_QUALITY)
    return compressed.size < file.size ? compressed : file
  } catch (error) {
    console.error('Image compression failed, using original file:', error)
    return file
  } finally {
    if (url !== undefined) environment.revokeObjectURL(url)
  }
}
