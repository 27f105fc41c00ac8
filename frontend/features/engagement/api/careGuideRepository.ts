import { type RepositoryCall, answerIfReadable, fileForm, segment, useRepositoryCall } from '@core'
import {
  careGuideListSchema,
  careGuideSchema,
  coverUploadSchema,
  dailyArticleSchema,
  type AiDraftRequest,
  type CareGuideSaveBody,
} from '../model'

const BASE = '/api/v1/care-guides'

/** The care guide endpoints; reads are checked against the article shapes, writes are done on a 2xx answer. */
export function createCareGuideRepository(call: RepositoryCall) {
  return {
    list: () => call('GET', BASE, undefined, { schema: careGuideListSchema }),
    get: (id: string) => call('GET', `${BASE}/${segment(id)}`, undefined, { schema: careGuideSchema }),
    create: (guide: CareGuideSaveBody) => call('POST', BASE, guide),
    /** The AI draft is what the popup fills the editor with, so it has to read as an article. */
    generate: (request: AiDraftRequest) => call('POST', `${BASE}/generate`, request, { schema: careGuideSchema }),
    generateDaily: () => call('POST', `${BASE}/generate-daily`, undefined, { schema: answerIfReadable(dailyArticleSchema) }),
    uploadCover: (file: Blob) => call('POST', `${BASE}/upload-cover`, fileForm(file), { schema: coverUploadSchema }),
    update: (id: string, guide: CareGuideSaveBody) => call('PUT', `${BASE}/${segment(id)}`, guide),
    setPublished: (id: string, published: boolean) => call('PATCH', `${BASE}/${segment(id)}/publish`, { published }),
    remove: async (id: string): Promise<void> => {
      await call('DELETE', `${BASE}/${segment(id)}`)
    },
  }
}

export type CareGuideRepository = ReturnType<typeof createCareGuideRepository>

export function useCareGuideRepository(): CareGuideRepository {
  return createCareGuideRepository(useRepositoryCall())
}
