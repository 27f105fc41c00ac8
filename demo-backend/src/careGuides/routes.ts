import { randomUUID } from 'node:crypto'
import multipart from '@fastify/multipart'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord, optionalString } from '../http/body.ts'
import { optionalBoolean, optionalChoice, optionalNumber } from '../http/bodyFields.ts'
import { receivePicture } from '../records/pictures.ts'
import { fileLinker } from '../records/view.ts'
import type { SeedData } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import { composeDraft, dailyRequest, type ComposedDraft, type DraftRequest } from './aiDraft.ts'
import { AGE_STAGES, CATEGORIES, SPECIES, type StoredCareGuide } from './model.ts'

export interface CareGuideRoutesOptions {
  store: DemoStore
  tokens: TokenService
  publicBaseUrl: string
}

type IdParams = FastifyRequest<{ Params: { id: string } }>

const TITLE_MAX = 200
const SUMMARY_MAX = 1000
const CONTENT_MAX = 100_000
const COVER_PATH = '/files/care-guides/'

function clinicGuide(data: SeedData, providerId: string, id: string): StoredCareGuide {
  const guide = data.careGuides.find((candidate) => candidate.id === id && candidate.providerId === providerId)
  if (guide === undefined) throw new HttpError(404, 'Không tìm thấy bài cẩm nang.')
  return guide
}

function boundedText(body: Record<string, unknown>, name: string, max: number): string | undefined {
  const value = optionalString(body, name)
  if (value !== undefined && value.length > max) throw new HttpError(400, `Trường ${name} dài quá ${max} ký tự.`)
  return value
}

/** The fields of a save body; the title is kept as typed but must not be blank. */
function savedFields(body: Record<string, unknown>) {
  const title = boundedText(body, 'title', TITLE_MAX)
  if (title === undefined || title.trim() === '') throw new HttpError(400, 'Vui lòng nhập tiêu đề (title).')
  const summary = boundedText(body, 'summary', SUMMARY_MAX)
  const content = boundedText(body, 'content', CONTENT_MAX)
  return {
    title,
    summary: summary === undefined || summary === '' ? null : summary,
    content: content === undefined || content === '' ? null : content,
    species: optionalChoice(body, 'species', SPECIES) ?? 'ALL',
    ageStage: optionalChoice(body, 'ageStage', AGE_STAGES) ?? 'ALL',
    category: optionalChoice(body, 'category', CATEGORIES) ?? 'GENERAL',
    readMinutes: optionalNumber(body, 'readMinutes', { min: 1, max: 120, integer: true, message: 'Phút đọc phải là số nguyên từ 1 đến 120' }),
  }
}

/**
 * What `coverImageRef` asks for: undefined keeps the cover, null removes it, a path uses an
 * uploaded picture of this clinic.
 */
function coverChange(data: SeedData, providerId: string, body: Record<string, unknown>): string | null | undefined {
  const ref = optionalString(body, 'coverImageRef')
  if (ref === undefined) return undefined
  if (ref === '') return null
  const cover = data.careGuideCovers.find((candidate) => candidate.fileRef === ref && candidate.providerId === providerId)
  if (cover === undefined) throw new HttpError(400, 'Ảnh bìa không tồn tại hoặc đã hết hạn — hãy tải ảnh lên lại.')
  return `${COVER_PATH}${cover.fileRef}`
}

function draftRequest(body: Record<string, unknown>): DraftRequest {
  return {
    species: optionalChoice(body, 'species', SPECIES) ?? 'ALL',
    ageStage: optionalChoice(body, 'ageStage', AGE_STAGES) ?? 'ALL',
    category: optionalChoice(body, 'category', CATEGORIES) ?? 'GENERAL',
    topic: boundedText(body, 'topic', 300) ?? '',
  }
}

export const careGuideRoutes: FastifyPluginAsync<CareGuideRoutesOptions> = async (app, { store, tokens, publicBaseUrl }) => {
  await app.register(multipart)
  const link = fileLinker(publicBaseUrl)
  const view = (guide: StoredCareGuide) => {
    const { providerId: _providerId, coverImageUrl, ...fields } = guide
    return { ...fields, coverImageUrl: coverImageUrl === null ? null : link(coverImageUrl) }
  }
  const stamp = () => new Date(store.now()).toISOString()

  function addGenerated(providerId: string, request: DraftRequest, draft: ComposedDraft, daily: boolean): StoredCareGuide {
    const at = stamp()
    const guide: StoredCareGuide = {
      id: `guide-${randomUUID()}`,
      providerId,
      ...draft,
      species: request.species,
      ageStage: request.ageStage,
      category: request.category,
      // The writing service also draws a cover for what it writes.
      coverImageUrl: `/files/attachments/guide-${request.category.toLowerCase()}.svg`,
      status: daily ? 'PUBLISHED' : 'DRAFT',
      source: daily ? 'AI_DAILY' : 'AI',
      createdAt: at,
      updatedAt: at,
      publishedAt: daily ? at : null,
    }
    store.data.careGuides.unshift(guide)
    return guide
  }

  app.get('/api/v1/care-guides', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.careGuides
      .filter((guide) => guide.providerId === providerId)
      .sort((a, b) => Date.parse(b.updatedAt) - Date.parse(a.updatedAt) || a.id.localeCompare(b.id))
      .map(view)
  })

  app.get('/api/v1/care-guides/:id', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    return view(clinicGuide(store.data, providerId, request.params.id))
  })

  app.post('/api/v1/care-guides', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const body = bodyRecord(request.body)
    const { readMinutes, ...fields } = savedFields(body)
    const at = stamp()
    const guide: StoredCareGuide = {
      id: `guide-${randomUUID()}`,
      providerId,
      ...fields,
      readMinutes: readMinutes ?? 3,
      coverImageUrl: coverChange(store.data, providerId, body) ?? null,
      status: 'DRAFT',
      source: 'MANUAL',
      createdAt: at,
      updatedAt: at,
      publishedAt: null,
    }
    store.data.careGuides.unshift(guide)
    return reply.code(201).send(view(guide))
  })

  app.put('/api/v1/care-guides/:id', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const guide = clinicGuide(store.data, providerId, request.params.id)
    const body = bodyRecord(request.body)
    const { readMinutes, ...fields } = savedFields(body)
    const cover = coverChange(store.data, providerId, body)
    Object.assign(guide, fields, { updatedAt: stamp() })
    if (readMinutes !== undefined) guide.readMinutes = readMinutes
    if (cover !== undefined) guide.coverImageUrl = cover
    return view(guide)
  })

  app.post('/api/v1/care-guides/generate', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const choices = draftRequest(bodyRecord(request.body))
    return view(addGenerated(providerId, choices, composeDraft(choices), false))
  })

  app.post('/api/v1/care-guides/generate-daily', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const choices = dailyRequest(store.now())
    return view(addGenerated(providerId, choices, composeDraft(choices), true))
  })

  app.post('/api/v1/care-guides/upload-cover', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const picture = await receivePicture(request)
    const fileRef = `cover-${randomUUID()}`
    store.data.careGuideCovers.push({ fileRef, providerId, ...picture })
    return { fileRef, url: link(`${COVER_PATH}${fileRef}`) }
  })

  app.patch('/api/v1/care-guides/:id/publish', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const guide = clinicGuide(store.data, providerId, request.params.id)
    const published = optionalBoolean(bodyRecord(request.body), 'published')
    if (published === undefined) throw new HttpError(400, 'Trường published phải là true hoặc false.')
    guide.status = published ? 'PUBLISHED' : 'DRAFT'
    guide.publishedAt = published ? (guide.publishedAt ?? stamp()) : null
    guide.updatedAt = stamp()
    return view(guide)
  })

  app.delete('/api/v1/care-guides/:id', async (request: IdParams, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const guide = clinicGuide(store.data, providerId, request.params.id)
    store.data.careGuides = store.data.careGuides.filter((candidate) => candidate !== guide)
    return reply.code(204).send()
  })

  // Covers are linked from <img> elements, which send no bearer token; their references are unguessable.
  app.get('/files/care-guides/:id', async (request: IdParams, reply) => {
    const cover = store.data.careGuideCovers.find((candidate) => candidate.fileRef === request.params.id)
    if (cover === undefined) throw new HttpError(404, 'Không tìm thấy ảnh bìa.')
    return reply
      .type(cover.contentType)
      .header('x-content-type-options', 'nosniff')
      .header('cache-control', 'private, max-age=3600')
      .send(cover.bytes)
  })
}
