import { afterEach, describe, expect, it, vi } from 'vitest'
import { compressImage } from './compressImage'
import { fakePictureEnvironment, pickedFile } from './pictureFakes'

afterEach(() => vi.restoreAllMocks())

describe('compressImage', () => {
  it('re-encodes a 4000 × 3000 JPEG at 1920 × 1440 on white, quality 0.82', async () => {
    const { environment, canvases, revoked } = fakePictureEnvironment({ natural: { width: 4000, height: 3000 }, encodedBytes: 1000 })
    const result = await compressImage(pickedFile('visit.jpeg', 'image/jpeg', 5000), environment)
    expect(result).toMatchObject({ name: 'visit.jpg', type: 'image/jpeg', size: 1000 })
    expect(canvases[0]).toMatchObject({ width: 1920, height: 1440, fills: ['#ffffff 0,0,1920,1440'], draws: [[0, 0, 1920, 1440]] })
    expect(canvases[0]?.encodedAs).toEqual({ type: 'image/jpeg', quality: 0.82 })
    expect(revoked).toEqual(['blob:fake/1'])
  })

  it('keeps the size of an 800 × 600 PNG, re-encodes it as PNG without a white fill', async () => {
    const { environment, canvases } = fakePictureEnvironment({ natural: { width: 800, height: 600 }, encodedBytes: 10 })
    const result = await compressImage(pickedFile('xray.png', 'image/png', 5000), environment)
    expect(result).toMatchObject({ type: 'image/png', name: 'xray.png', size: 10 })
    expect(canvases[0]).toMatchObject({ width: 800, height: 600, fills: [] })
  })

  it('uploads the picked file when the new one is not smaller', async () => {
    const picked = pickedFile('xray.png', 'image/png', 100)
    const { environment } = fakePictureEnvironment({ natural: { width: 800, height: 600 }, encodedBytes: 100 })
    expect(await compressImage(picked, environment)).toBe(picked)
  })

  it('flattens a transparent WebP on white and names it .jpg', async () => {
    const { environment, canvases } = fakePictureEnvironment({ natural: { width: 1000, height: 2500 }, encodedBytes: 20 })
    const result = await compressImage(pickedFile('cat.webp', 'image/webp', 5000), environment)
    expect(result).toMatchObject({ name: 'cat.jpg', type: 'image/jpeg' })
    expect(canvases[0]).toMatchObject({ width: 768, height: 1920 })
    expect(canvases[0]?.fills).toHaveLength(1)
  })

  it.each([
    ['animated.gif', 'image/gif'],
    ['notes.pdf', 'application/pdf'],
    ['unknown', ''],
  ])('returns %s unchanged without decoding it', async (name, type) => {
    const picked = pickedFile(name, type, 50)
    const { environment, canvases } = fakePictureEnvironment({ natural: { width: 10, height: 10 } })
    const decode = vi.spyOn(environment, 'decode')
    expect(await compressImage(picked, environment)).toBe(picked)
    expect(decode).not.toHaveBeenCalled()
    expect(canvases).toHaveLength(0)
  })

  it.each([
    ['an undecodable picture', { encodedBytes: 1 }],
    ['a canvas without 2-D context', { natural: { width: 10, height: 10 }, withoutContext: true }],
    ['an encoder that yields nothing', { natural: { width: 10, height: 10 }, encodedBytes: null }],
  ])('falls back to the picked file for %s and releases the address', async (_case, options) => {
    const errors = vi.spyOn(console, 'error').mockImplementation(() => {})
    const picked = pickedFile('broken.jpg', 'image/jpeg', 50)
    const { environment, revoked } = fakePictureEnvironment(options)
    expect(await compressImage(picked, environment)).toBe(picked)
    expect(revoked).toEqual(['blob:fake/1'])
    if (!('withoutContext' in options)) expect(errors).toHaveBeenCalledWith('Image compression failed, using original file:', expect.any(Error))
  })
})
