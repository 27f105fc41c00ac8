import { cropSourceRect, outputCanvasSize, type CropState } from '../utils/cropGeometry'
import { canvasToFile } from './canvasToFile'
import { browserPictureEnvironment, type PictureEnvironment } from './imageDecoding'

export const CROP_QUALITY = 0.92

export interface CropOutputOptions {
  outputSize: number
  aspectRatio: number
  sourceMimeType: string
  fileName: string
}

/** Draws the part of the picture shown in the viewport onto an output canvas and encodes it. */
export async function renderCrop(
  source: CanvasImageSource,
  state: CropState,
  options: CropOutputOptions,
  environment: Pick<PictureEnvironment, 'createCanvas'> = browserPictureEnvironment,
): Promise<File> {
  const { width, height } = outputCanvasSize(options.outputSize, options.aspectRatio)
  const canvas = environment.createCanvas(width, height)
  const context = canvas.getContext('2d')
  if (!context) throw new Error('Canvas not supported')
  if (options.sourceMimeType !== 'image/png') {
    context.fillStyle = '#ffffff'
    context.fillRect(0, 0, width, height)
  }
  const rect = cropSourceRect(state)
  context.drawImage(source, rect.left, rect.top, rect.width, rect.height, 0, 0, width, height)
  return canvasToFile(canvas, options.sourceMimeType, options.fileName, CROP_QUALITY)
}
