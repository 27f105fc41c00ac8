/** Browser seams of the picture tools, replaceable in tests (DOM emulations have no real canvas). */
export interface DecodedPicture {
  source: CanvasImageSource
  naturalWidth: number
  naturalHeight: number
}

export interface PictureEnvironment {
  createObjectURL(file: Blob): string
  revokeObjectURL(url: string): void
  /** Decodes a picture address; rejects with "Không thể đọc ảnh" when it cannot be read. */
  decode(url: string): Promise<DecodedPicture>
  createCanvas(width: number, height: number): HTMLCanvasElement
}

export const UNREADABLE_IMAGE_MESSAGE = 'Không thể đọc ảnh'

export function decodeWithImageElement(url: string): Promise<DecodedPicture> {
  return new Promise((resolve, reject) => {
    const image = new Image()
    image.onload = () => {
      if (image.naturalWidth > 0 && image.naturalHeight > 0) {
        resolve({ source: image, naturalWidth: image.naturalWidth, naturalHeight: image.naturalHeight })
      } else {
        reject(new Error(UNREADABLE_IMAGE_MESSAGE))
      }
    }
    image.onerror = () => reject(new Error(UNREADABLE_IMAGE_MESSAGE))
    image.src = url
  })
}

export const browserPictureEnvironment: PictureEnvironment = {
  createObjectURL: (file) => URL.createObjectURL(file),
  revokeObjectURL: (url) => URL.revokeObjectURL(url),
  decode: decodeWithImageElement,
  createCanvas: (width, height) => {
    const canvas = document.createElement('canvas')
    canvas.width = width
    canvas.height = height
    return canvas
  },
}
