/** Encodes a drawn canvas into an upload file. */
export const DEFAULT_JPEG_QUALITY = 0.82

export type EncodableCanvas = Pick<HTMLCanvasElement, 'toBlob'>

/** "image/png" stays PNG; every other source type (WebP, HEIC, …) becomes JPEG. */
export function outputTypeFor(sourceType: string): 'image/png' | 'image/jpeg' {
  return sourceType === 'image/png' ? 'image/png' : 'image/jpeg'
}

/** Replaces the last extension (".x" without a further dot or slash) or appends one. */
export function renameWithExtension(fileName: string, outputType: 'image/png' | 'image/jpeg'): string {
  const extension = outputType === 'image/png' ? '.png' : '.jpg'
  const dot = fileName.lastIndexOf('.')
  if (dot >= 0 && !/[./\\]/.test(fileName.slice(dot + 1))) return fileName.slice(0, dot) + extension
  return fileName + extension
}

export function canvasToFile(
  canvas: EncodableCanvas,
  sourceType: string,
  fileName: string,
  quality: number = DEFAULT_JPEG_QUALITY,
): Promise<File> {
  const type = outputTypeFor(sourceType)
  return new Promise<File>((resolve, reject) => {
    const done = (blob: Blob | null): void => {
      if (!blob) {
        reject(new Error('Không thể xử lý ảnh'))
        return
      }
      resolve(new File([blob], renameWithExtension(fileName, type), { type }))
    }
    if (type === 'image/png') canvas.toBlob(done, type)
    else canvas.toBlob(done, type, quality)
  })
}
