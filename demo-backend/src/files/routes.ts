import type { FastifyPluginAsync } from 'fastify'
import { HttpError } from '../http-errors.ts'
import { placeholderDocument, placeholderPhoto } from './placeholders.ts'

/**
 * Files that sample records link to (owners' attachments), generated on the
 * fly so that the demo needs no network and no files on disk.
 */
export const fileRoutes: FastifyPluginAsync = async (app) => {
  app.get<{ Params: { name: string } }>('/files/attachments/:name', async (request, reply) => {
    const match = /^([a-z0-9-]{1,60})\.(svg|pdf)$/.exec(request.params.name)
    if (match === null) throw new HttpError(404, 'Không tìm thấy tệp đính kèm.')
    const [, base = '', kind] = match
    void reply.header('cache-control', 'public, max-age=86400')
    if (kind === 'svg') return reply.type('image/svg+xml').send(placeholderPhoto(base))
    return reply.type('application/pdf').send(placeholderDocument(`Clinora - ${base}`))
  })
}
