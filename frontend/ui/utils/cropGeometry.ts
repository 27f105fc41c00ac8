/**
 * Geometry of the crop viewport: the picture always covers the W × H viewport,
 * zoom z stays within 1 … 3 and offsets (x, y) are the picture's top-left corner.
 */
export const VIEWPORT_WIDTH = 280
export const MIN_ZOOM = 1
export const MAX_ZOOM = 3
export const WHEEL_ZOOM_STEP = 0.05

export interface CropState {
  viewportWidth: number
  viewportHeight: number
  naturalWidth: number
  naturalHeight: number
  baseScale: number
  zoom: number
  x: number
  y: number
}

export function viewportSize(aspectRatio: number): { width: number; height: number } {
  const ratio = aspectRatio > 0 && Number.isFinite(aspectRatio) ? aspectRatio : 1
  return { width: VIEWPORT_WIDTH, height: Math.round(VIEWPORT_WIDTH / ratio) }
}

export function outputCanvasSize(outputSize: number, aspectRatio: number): { width: number; height: number } {
  const ratio = aspectRatio > 0 && Number.isFinite(aspectRatio) ? aspectRatio : 1
  return { width: Math.round(outputSize), height: Math.round(outputSize / ratio) }
}

function clamp(value: number, min: number, max: number): number {
  return Math.min(max, Math.max(min, value))
}

/** Keeps the offsets such that the picture covers the whole viewport. */
export function clampOffsets(state: CropState): CropState {
  const s = state.baseScale * state.zoom
  const x = clamp(state.x, state.viewportWidth - state.naturalWidth * s, 0)
  const y = clamp(state.y, state.viewportHeight - state.naturalHeight * s, 0)
  return { ...state, x, y }
}

/** Covering scale, zoom 1, picture centred. */
export function initialCropState(viewportWidth: number, viewportHeight: number, naturalWidth: number, naturalHeight: number): CropState {
  const baseScale = Math.max(viewportWidth / naturalWidth, viewportHeight / naturalHeight)
  return clampOffsets({
    viewportWidth,
    viewportHeight,
    naturalWidth,
    naturalHeight,
    baseScale,
    zoom: 1,
    x: (viewportWidth - naturalWidth * baseScale) / 2,
    y: (viewportHeight - naturalHeight * baseScale) / 2,
  })
}

export function panBy(state: CropState, dx: number, dy: number): CropState {
  return clampOffsets({ ...state, x: state.x + dx, y: state.y + dy })
}

/** Sets the zoom (kept within 1 … 3); the offsets are re-clamped, the centre is not kept. */
export function zoomTo(state: CropState, zoom: number): CropState {
  return clampOffsets({ ...state, zoom: clamp(Number.isFinite(zoom) ? zoom : MIN_ZOOM, MIN_ZOOM, MAX_ZOOM) })
}

export interface SourceRect {
  left: number
  top: number
  width: number
  height: number
}

/** Part of the natural picture visible in the viewport, clamped into the picture. */
export function cropSourceRect(state: CropState): SourceRect {
  const s = state.baseScale * state.zoom
  const width = Math.min(state.viewportWidth / s, state.naturalWidth)
  const height = Math.min(state.viewportHeight / s, state.naturalHeight)
  const left = clamp(-state.x / s, 0, state.naturalWidth - width)
  const top = clamp(-state.y / s, 0, state.naturalHeight - height)
  return { left, top, width, height }
}

/**
 * CSS matrix for an element of the natural size, placed at (0, 0) and
 * transformed around its centre, that draws the picture at (x, y) scaled by b·z.
 */
export function toElementMatrix(state: CropState): [number, number, number, number, number, number] {
  const s = state.baseScale * state.zoom
  const e = state.x + (state.naturalWidth * (s - 1)) / 2
  const f = state.y + (state.naturalHeight * (s - 1)) / 2
  return [s, 0, 0, s, e, f]
}
