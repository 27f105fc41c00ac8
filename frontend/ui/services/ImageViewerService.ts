import type { Ref } from 'vue'
import { useSharedState } from '../utils/sharedState'

export interface ImageViewerState {
  show: boolean
  images: string[]
  index: number
}

function viewerState(): Ref<ImageViewerState> {
  return useSharedState<ImageViewerState>('image_viewer_state', () => ({ show: false, images: [], index: 0 }))
}

function step(delta: number): void {
  const state = viewerState()
  const count = state.value.images.length
  if (count < 2) return
  state.value = { ...state.value, index: (state.value.index + delta + count) % count }
}

/** The one full-window picture viewer of the application. */
export const ImageViewerService = {
  get state(): Ref<ImageViewerState> {
    return viewerState()
  },

  openImageViewer(images: readonly string[] | null | undefined, index = 0): void {
    if (!images || images.length === 0) return
    const last = images.length - 1
    const clamped = Math.min(last, Math.max(0, Math.trunc(Number.isFinite(index) ? index : 0)))
    viewerState().value = { show: true, images: [...images], index: clamped }
  },

  close(): void {
    const state = viewerState()
    state.value = { ...state.value, show: false }
  },

  next(): void {
    step(1)
  },

  prev(): void {
    step(-1)
  },

  goTo(index: number): void {
    const state = viewerState()
    if (!Number.isInteger(index) || index < 0 || index >= state.value.images.length) return
    state.value = { ...state.value, index }
  },
}
