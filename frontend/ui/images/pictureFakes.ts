import type { DecodedPicture, PictureEnvironment } from './imageDecoding'

/** Records what was drawn on a stand-in canvas. */
export interface CanvasCalls {
  width: number
  height: number
  fills: string[]
  draws: number[][]
  encodedAs?: { type: string | undefined; quality: number | undefined }
}

/**
 * A picture environment without real decoding or canvas: `pictures` maps an
 * object address to its natural size (missing means undecodable) and the
 * encoder yields `encodedBytes` bytes (null to yield nothing).
 */
export function fakePictureEnvironment(options: {
  natural?: { width: number; height: number }
  encodedBytes?: number | null
  withoutContext?: boolean
}) {
  const canvases: CanvasCalls[] = []
  const revoked: string[] = []
  let created = 0
  const environment: PictureEnvironment = {
    createObjectURL: () => `blob:fake/${++created}`,
    revokeObjectURL: (url) => {
      revoked.push(url)
    },
    decode: (): Promise<DecodedPicture> =>
      options.natural
        ? Promise.resolve({ source: {} as CanvasImageSource, naturalWidth: options.natural.width, naturalHeight: options.natural.height })
        : Promise.reject(new Error('Không thể đọc ảnh')),
    createCanvas: (width, height) => {
      const calls: CanvasCalls = { width, height, fills: [], draws: [] }
      canvases.push(calls)
      const context = {
        fillStyle: '',
        fillRect(...args: number[]) {
          calls.fills.push(`${String(this.fillStyle)} ${args.join(',')}`)
        },
        drawImage(_source: unknown, ...args: number[]) {
          calls.draws.push(args)
        },
      }
      const canvas = {
        width,
        height,
        getContext: () => (options.withoutContext ? null : context),
        toBlob: (done: (blob: Blob | null) => void, type?: string, quality?: number) => {
          calls.encodedAs = { type, quality }
          const size = options.encodedBytes === undefined ? 100 : options.encodedBytes
          done(size === null ? null : new Blob([new Uint8Array(size)], { type }))
        },
      }
      return canvas as unknown as HTMLCanvasElement
    },
  }
  return { environment, canvases, revoked }
}

export function pickedFile(name: string, type: string, bytes: number): File {
  return new File([new Uint8Array(bytes)], name, { type })
}
