import type { FastifyRequest } from 'fastify'
import { HttpError } from '../http-errors.ts'

/** Largest photo a record accepts: 15 MB. */
export const MAX_PHOTO_BYTES = 15 * 1024 * 1024

const startsWith = (bytes: Buffer, signature: number[], offset = 0) =>
  bytes.length >= offset + signature.length && signature.every((byte, index) => bytes[offset + index] === byte)

/**
 * The picture type of the bytes themselves, whatever the sender called them.
 * Only raster formats are taken: a vector picture can carry scripts.
 */
export function pictureType(bytes: Buffer): string | undefined {
  if (startsWith(bytes, [0xff, 0xd8, 0xff])) return 'image/jpeg'
  if (startsWith(bytes, [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])) return 'image/png'
  if (startsWith(bytes, [0x47, 0x49, 0x46, 0x38]) && (bytes[4] === 0x37 || bytes[4] === 0x39) && bytes[5] === 0x61) return 'image/gif'
  if (startsWith(bytes, [0x52, 0x49, 0x46, 0x46]) && startsWith(bytes, [0x57, 0x45, 0x42, 0x50], 8)) return 'image/webp'
  return undefined
}

export interface ReceivedPicture {
  bytes: Buffer
  contentType: string
}

function isTooLarge(error: unknown): boolean {
  return typeof error === 'object' && error !== null && (error as { code?: unknown }).code === 'FST_REQ_FILE_TOO_LARGE'
}

/** The single picture of a multipart upload, sent as the part "file". */
export async function receivePicture(request: FastifyRequest): Promise<ReceivedPicture> {
  if (!request.isMultipart()) {
    throw new HttpError(400, 'Gửi ảnh dưới dạng multipart/form-data, trong phần "file".')
  }
  let received: { bytes: Buffer; name: string } | undefined
  let problem: string | undefined
  try {
    for await (const part of request.parts({ limits: { fileSize: MAX_PHOTO_BYTES, files: 5, fields: 10 } })) {
      if (part.type !== 'file') continue
      if (part.fieldname !== 'file') {
        problem ??= `Ảnh phải được gửi trong phần "file", không phải "${part.fieldname}".`
        part.file.resume()
      } else if (received !== undefined) {
        problem ??= 'Mỗi lần chỉ tải lên một ảnh.'
        part.file.resume()
      } else {
        received = { bytes: await part.toBuffer(), name: part.filename }
      }
    }
  } catch (error) {
    if (isTooLarge(error)) throw new HttpError(413, 'Ảnh vượt quá 15MB, vui lòng chọn ảnh nhỏ hơn.')
    throw error
  }
  if (problem !== undefined) throw new HttpError(400, problem)
  if (received === undefined) throw new HttpError(400, 'Thiếu tệp ảnh (phần "file").')
  const contentType = pictureType(received.bytes)
  if (contentType === undefined) {
    throw new HttpError(400, `Tệp "${received.name}" không phải ảnh JPG, PNG, WEBP hoặc GIF.`)
  }
  return { bytes: received.bytes, contentType }
}
