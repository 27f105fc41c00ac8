import { describe, expect, it } from 'vitest'
import { canvasToFile, renameWithExtension } from './canvasToFile'
import { fakePictureEnvironment } from './pictureFakes'

describe('canvasToFile', () => {
  it.each([
    { source: 'image/png', name: 'scan.png', type: 'image/png', output: 'scan.png', quality: undefined },
    { source: 'image/jpeg', name: 'photo.jpeg', type: 'image/jpeg', output: 'photo.jpg', quality: 0.82 },
    { source: 'image/webp', name: 'cat.webp', type: 'image/jpeg', output: 'cat.jpg', quality: 0.82 },
    { source: 'image/heic', name: 'IMG_1.HEIC', type: 'image/jpeg', output: 'IMG_1.jpg', quality: 0.82 },
  ])('$source → $type named $output', async ({ source, name, type, output, quality }) => {
    const { environment, canvases } = fakePictureEnvironment({})
    const file = await canvasToFile(environment.createCanvas(10, 10), source, name)
    expect(file.type).toBe(type)
    expect(file.name).toBe(output)
    expect(canvases[0]?.encodedAs).toEqual({ type, quality })
  })

  it.each([
    ['avatar', 'avatar.jpg'],
    ['my.photo.v2.jpg', 'my.photo.v2.jpg'],
    ['folder.v1/picture', 'folder.v1/picture.jpg'],
    ['archive.tar.gz', 'archive.tar.jpg'],
  ])('renames %j to %j', (name, renamed) => {
    expect(renameWithExtension(name, 'image/jpeg')).toBe(renamed)
  })

  it('fails with the Vietnamese message when the encoder yields nothing', async () => {
    const { environment } = fakePictureEnvironment({ encodedBytes: null })
    await expect(canvasToFile(environment.createCanvas(1, 1), 'image/jpeg', 'x.jpg', 0.5)).rejects.toThrow('Không thể xử lý ảnh')
  })
})
