import { describe, expect, it, vi } from 'vitest'
import { ref } from 'vue'
import { whenFirstScreenReady } from './firstScreenReady'

function deferred(): { promise: Promise<void>; resolve: () => void } {
  let resolve = (): void => {}
  const promise = new Promise<void>((done) => {
    resolve = done
  })
  return { promise, resolve }
}

/** A document whose font loading and picture decoding the test controls. */
function fakeDocument(fonts: Promise<void>, images: Array<{ complete: boolean; decode: () => Promise<void> }>): Document {
  return { fonts: { ready: fonts }, images } as unknown as Document
}

const immediateFrame = (callback: () => void): void => {
  setTimeout(callback, 0)
}

async function settled(promise: Promise<void>): Promise<boolean> {
  let done = false
  void promise.then(() => {
    done = true
  })
  await new Promise((resolve) => setTimeout(resolve, 30))
  return done
}

describe('whenFirstScreenReady', () => {
  it('waits for the screen, then its fonts, then its pictures', async () => {
    const rendered = ref(false)
    const fonts = deferred()
    const picture = deferred()
    const ready = whenFirstScreenReady({
      rendered,
      document: fakeDocument(fonts.promise, [{ complete: false, decode: () => picture.promise }]),
      requestFrame: immediateFrame,
    })

    expect(await settled(ready)).toBe(false)
    rendered.value = true
    expect(await settled(ready)).toBe(false)
    fonts.resolve()
    expect(await settled(ready)).toBe(false)
    picture.resolve()
    await expect(ready).resolves.toBeUndefined()
  })

  it('is not held up by a picture that cannot be decoded', async () => {
    const ready = whenFirstScreenReady({
      rendered: ref(true),
      document: fakeDocument(Promise.resolve(), [{ complete: false, decode: () => Promise.reject(new Error('broken')) }]),
      requestFrame: immediateFrame,
    })
    await expect(ready).resolves.toBeUndefined()
  })

  it('does not decode again a picture that had arrived, and ends after the next frame is drawn', async () => {
    const decode = vi.fn(() => new Promise<void>(() => {}))
    let drawFrame = (): void => {}
    const ready = whenFirstScreenReady({
      rendered: ref(true),
      document: fakeDocument(Promise.resolve(), [{ complete: true, decode }]),
      requestFrame: (callback) => {
        drawFrame = callback
      },
    })
    expect(await settled(ready)).toBe(false)
    drawFrame()
    await expect(ready).resolves.toBeUndefined()
    expect(decode).not.toHaveBeenCalled()
  })
})
