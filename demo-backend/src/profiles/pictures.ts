import { randomUUID } from 'node:crypto'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { HttpError } from '../http-errors.ts'
import { receivePicture } from '../records/pictures.ts'
import type { DemoStore } from '../store.ts'

const PICTURE_PATH = '/files/profile-pictures'

/**
 * Stores the picture of a logo or avatar upload (a raster picture in the part "file"; anything
 * else is refused with 400) and answers the link browsers load it from.
 */
export async function storeProfilePicture(request: FastifyRequest, store: DemoStore, publicBaseUrl: string): Promise<string> {
  const picture = await receivePicture(request)
  const id = randomUUID()
  store.data.uploads.push({ id, ...picture })
  return `${publicBaseUrl}${PICTURE_PATH}/${id}`
}

/** Serves stored logos and avatars. `<img>` sends no bearer token; the ids are unguessable. */
export const profilePictureRoutes: FastifyPluginAsync<{ store: DemoStore }> = async (app, { store }) => {
  app.get<{ Params: { id: string } }>(`${PICTURE_PATH}/:id`, async (request, reply) => {
    const upload = store.data.uploads.find((candidate) => candidate.id === request.params.id)
    if (upload === undefined) throw new HttpError(404, 'Không tìm thấy ảnh.')
    return reply
      .type(upload.contentType)
      .header('x-content-type-options', 'nosniff')
      .header('cache-control', 'private, max-age=3600')
      .send(upload.bytes)
  })
}
