import type { FastifyInstance } from 'fastify'

/**
 * JSON bodies as Fastify parses them (prototype-poisoning checks included),
 * except that an empty body with a JSON content type counts as no body: status
 * actions such as no-show take no body, and some clients still label it JSON.
 */
export function acceptEmptyJsonBodies(app: FastifyInstance): void {
  const parseJson = app.getDefaultJsonParser('error', 'error')
  app.removeContentTypeParser('application/json')
  app.addContentTypeParser('application/json', { parseAs: 'string' }, (request, body, done) => {
    const text = typeof body === 'string' ? body : body.toString('utf8')
    if (text.trim() === '') {
      done(null, undefined)
      return
    }
    parseJson(request, text, done)
  })
}
