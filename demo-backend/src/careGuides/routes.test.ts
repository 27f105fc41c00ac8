import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import type { DemoServer } from '../server.ts'
import { clinicHeaders, MAI_SPA, OWNER, signIn, startDemo } from '../testing/demoSession.ts'
import { multipartBody, ONE_PIXEL_PNG } from '../testing/multipart.ts'
import { composeDraft } from './aiDraft.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, OWNER))
})

afterEach(async () => {
  await server.app.close()
})

interface Guide {
  id: string
  title: string
  content: string | null
  status: string
  source: string
  coverImageUrl: string | null
  readMinutes: number
}

async function call(method: 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE', url: string, payload?: object, as = headers) {
  return server.app.inject({ method, url, headers: as, ...(payload === undefined ? {} : { payload }) })
}

const SAVE = { title: ' Chăm mèo ', summary: '', content: '- a\n- b', species: 'CAT', ageStage: 'ALL', category: 'GROOMING', readMinutes: 5 }

async function uploadCover(): Promise<{ fileRef: string; url: string }> {
  const { payload, headers: form } = multipartBody([{ name: 'file', filename: 'a.png', contentType: 'image/png', bytes: ONE_PIXEL_PNG }])
  const response = await server.app.inject({ method: 'POST', url: '/api/v1/care-guides/upload-cover', headers: { ...headers, ...form }, payload })
  expect(response.statusCode, response.body).toBe(200)
  return response.json() as { fileRef: string; url: string }
}

describe('care guides', () => {
  it('creates a draft with the title as typed, then publishes and unpublishes it', async () => {
    const created = await call('POST', '/api/v1/care-guides', SAVE)
    expect(created.statusCode, created.body).toBe(201)
    const guide = created.json() as Guide
    expect(guide).toMatchObject({ title: ' Chăm mèo ', status: 'DRAFT', source: 'MANUAL', coverImageUrl: null })
    expect((await call('PATCH', `/api/v1/care-guides/${guide.id}/publish`, { published: true })).json()).toMatchObject({ status: 'PUBLISHED' })
    expect((await call('PATCH', `/api/v1/care-guides/${guide.id}/publish`, { published: false })).json()).toMatchObject({ status: 'DRAFT' })
  })

  it('refuses a blank title', async () => {
    const response = await call('POST', '/api/v1/care-guides', { ...SAVE, title: '   ' })
    expect(response.statusCode).toBe(400)
    expect(response.json()).toHaveProperty('message')
  })

  it('keeps, replaces and removes the cover by coverImageRef', async () => {
    const cover = await uploadCover()
    const guide = (await call('POST', '/api/v1/care-guides', { ...SAVE, coverImageRef: cover.fileRef })).json() as Guide
    expect(guide.coverImageUrl).toBe(cover.url)
    expect((await server.app.inject({ method: 'GET', url: new URL(cover.url).pathname })).headers['content-type']).toBe('image/png')
    const kept = (await call('PUT', `/api/v1/care-guides/${guide.id}`, { ...SAVE, title: 'Khác' })).json() as Guide
    expect(kept.coverImageUrl).toBe(cover.url)
    const removed = (await call('PUT', `/api/v1/care-guides/${guide.id}`, { ...SAVE, coverImageRef: '' })).json() as Guide
    expect(removed.coverImageUrl).toBeNull()
    expect((await call('PUT', `/api/v1/care-guides/${guide.id}`, { ...SAVE, coverImageRef: 'cover-unknown' })).statusCode).toBe(400)
  })

  it('drafts the same Markdown for the same choices', async () => {
    const choices = { species: 'DOG', ageStage: 'YOUNG', category: 'NUTRITION', topic: 'chó con mới cai sữa' }
    const first = (await call('POST', '/api/v1/care-guides/generate', choices)).json() as Guide
    const second = (await call('POST', '/api/v1/care-guides/generate', choices)).json() as Guide
    expect(first).toMatchObject({ status: 'DRAFT', source: 'AI' })
    expect(first.id).not.toBe(second.id)
    expect(second.content).toBe(first.content)
    expect(first.title).toBe('Dinh dưỡng cho chó còn nhỏ: chó con mới cai sữa')
    expect(first.content).toContain('\n- Chia khẩu phần theo cân nặng và độ tuổi\n- ')
  })

  it('generates and publishes the article of the day', async () => {
    const guide = (await call('POST', '/api/v1/care-guides/generate-daily')).json() as Guide
    expect(guide).toMatchObject({ status: 'PUBLISHED', source: 'AI_DAILY' })
    expect((await call('GET', '/api/v1/care-guides')).json()).toContainEqual(expect.objectContaining({ id: guide.id }))
  })

  it('deletes and keeps clinics apart', async () => {
    expect((await call('GET', '/api/v1/care-guides/guide-ab-01', undefined, { ...headers, 'x-provider-id': MAI_SPA })).statusCode).toBe(404)
    expect((await call('DELETE', '/api/v1/care-guides/guide-ab-01')).statusCode).toBe(204)
    expect((await call('GET', '/api/v1/care-guides/guide-ab-01')).statusCode).toBe(404)
  })

  it('writes compact "-" lists in its drafts', () => {
    const { content } = composeDraft({ species: 'ALL', ageStage: 'ALL', category: 'GENERAL', topic: '' })
    expect(content).not.toMatch(/^\* /m)
    expect(content).not.toMatch(/^- .*\n\n- /m)
  })
})
