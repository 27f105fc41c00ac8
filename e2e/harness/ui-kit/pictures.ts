/** Test pictures drawn in the page, so the harness needs no files. */
export function drawStripes(width: number, height: number, colours: string[]): HTMLCanvasElement {
  const canvas = document.createElement('canvas')
  canvas.width = width
  canvas.height = height
  const context = canvas.getContext('2d')
  if (!context) throw new Error('Canvas not supported')
  const band = width / colours.length
  colours.forEach((colour, index) => {
    context.fillStyle = colour
    context.fillRect(Math.round(index * band), 0, Math.ceil(band), height)
  })
  return canvas
}

export function canvasBlob(canvas: HTMLCanvasElement, type: string, quality?: number): Promise<Blob> {
  return new Promise((resolve, reject) => {
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('encode failed'))), type, quality)
  })
}

/** Natural size and the colour at the centre of a picture file. */
export async function inspectPicture(file: Blob): Promise<{ width: number; height: number; centre: string }> {
  const bitmap = await createImageBitmap(file)
  const canvas = document.createElement('canvas')
  canvas.width = bitmap.width
  canvas.height = bitmap.height
  const context = canvas.getContext('2d')
  if (!context) throw new Error('Canvas not supported')
  context.drawImage(bitmap, 0, 0)
  const [r = 0, g = 0, b = 0] = context.getImageData(Math.floor(bitmap.width / 2), Math.floor(bitmap.height / 2), 1, 1).data
  const strongest = Math.max(r, g, b)
  const centre = strongest === r ? 'red' : strongest === g ? 'green' : 'blue'
  return { width: bitmap.width, height: bitmap.height, centre }
}
