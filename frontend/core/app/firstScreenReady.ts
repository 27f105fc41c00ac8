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

function frame(requestFrame: (callback: () => void) => unknown): Promise<void> {
  return new Promise((resolve) => {
    requestFrame(() => resolve())
  })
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

/**
 * Resolves when the first screen is complete: its route rendered, the web fonts it uses loaded and
 * its pictures decoded. A picture that fails to decode does not hold it up.
 */
export async function whenFirstScreenReady(options: FirstScreenReadyOptions): Promise<void> {
  const doc = options.document ?? window.document
  const requestFrame = options.requestFrame ?? ((callback: () => void) => window.requestAnimationFrame(callback))
  await until(options.rendered)
  await nextTick()
  // Laying out the screen starts the font loads that `fonts.ready` then waits for.
  await frame(requestFrame)
  await doc.fonts?.ready
  await Promise.allSettled(Array.from(doc.images, (image) => image.decode()))
  await frame(requestFrame)
}

/** Dispatches FIRST_SCREEN_READY_EVENT once the first screen is complete. */
export function signalFirstScreenReady(options: FirstScreenReadyOptions): void {
  void whenFirstScreenReady(options).then(() => {
    window.dispatchEvent(new Event(FIRST_SCREEN_READY_EVENT))
  })
}
