import { nextTick, watch, type WatchSource } from 'vue'

/** Event on `window` once the first screen is drawn; the desktop shell times its start by it. */
export const FIRST_SCREEN_READY_EVENT = 'clinora:first-screen-ready'

export interface FirstScreenReadyOptions {
  /** True once the first route's screen is rendered (not the loading view). */
  rendered: WatchSource<boolean>
  /** @default window.document */
  document?: Document
  /** @default window.requestAnimationFrame */
  requestFrame?: (callback: () => void) => unknown
}

function until(source: WatchSource<boolean>): Promise<void> {
  return new Promise((resolve) => {
    const stop = watch(
      source,
      (value) => {
        if (!value) return
        queueMicrotask(() => stop())
        resolve()
      },
      { immediate: true },
    )
  })
}

/** Resolves in the first task after the next frame has been drawn. */
function afterNextPaint(requestFrame: (callback: () => void) => unknown): Promise<void> {
  return new Promise((resolve) => {
    // Animation-frame callbacks run before the frame is drawn; a task queued from one runs after.
    requestFrame(() => setTimeout(resolve, 0))
  })
}

/** Waits until a picture has arrived and been decoded; a picture already loaded is decoded when drawn. */
function pictureArrived(image: HTMLImageElement): Promise<void> | undefined {
  return image.complete ? undefined : image.decode()
}

/**
 * Resolves when the first screen is complete: its route rendered, the web fonts it uses loaded and
 * its pictures decoded, and a frame with all of them drawn. A picture that fails to decode does
 * not hold it up.
 */
export async function whenFirstScreenReady(options: FirstScreenReadyOptions): Promise<void> {
  const doc = options.document ?? window.document
  const requestFrame = options.requestFrame ?? ((callback: () => void) => window.requestAnimationFrame(callback))
  await until(options.rendered)
  await nextTick()
  // The declared fonts started loading at start-up (preloadDeclaredFonts), so this does not wait
  // for a layout to discover them.
  await doc.fonts?.ready
  await Promise.allSettled(Array.from(doc.images, pictureArrived))
  await afterNextPaint(requestFrame)
}

/**
 * Starts loading every font the style sheets declare (the icon font, a few KB) right away. A font
 * otherwise starts loading only once the first layout finds text that uses it, one more step
 * between the first paint and a complete screen.
 */
export function preloadDeclaredFonts(doc: Document = window.document): void {
  if (!doc.fonts) return
  doc.fonts.forEach((face) => {
    if (face.status === 'unloaded') face.load().catch(() => undefined)
  })
}

/** Dispatches FIRST_SCREEN_READY_EVENT once the first screen is complete. */
export function signalFirstScreenReady(options: FirstScreenReadyOptions): void {
  void whenFirstScreenReady(options).then(() => {
    window.dispatchEvent(new Event(FIRST_SCREEN_READY_EVENT))
  })
}
