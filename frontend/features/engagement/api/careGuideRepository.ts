import { type RepositoryCall, fileForm, segment, useRepositoryCall } from '@core'
import type { CareGuide, CareGuideDraft, CareGuideGenerationRequest, CareGuideCoverUpload } from './engagementRecords'

const BASE = '/api/v1/care-guides'

export function createCareGuideRepository(call: RepositoryCall) {
  return {
    list: () => call<CareGuide[]>('GET', BASE),
    get: (id: string) => call<CareGuide>('GET', `${BASE}/${segment(id)}`),
    create: (guide: CareGuideDraft) => call<CareGuide>('POST', BASE, guide),
    generate: (request: CareGuideGenerationRequest) => call<CareGuide>('POST', `${BASE}/generate`, request),
    generateDaily: () => call<unknown>('POST', `${BASE}/generate-daily`),
    uploadCover: (file: Blob) => call<CareGuideCoverUpload>('POST', `${BASE}/upload-cover`, fileForm(file)),
    update: (id: string, guide: CareGuideDraft) => call<CareGuide>('PUT', `${BASE}/${segment(id)}`, guide),
    setPublished: (id: string, published: boolean) =>
      call<CareGuide>('PATCH', `${BASE}/${segment(id)}/publish`, { published }),
    remove: async (id: string): Promise<void> => {
      await call('DELETE', `${BASE}/${segment(id)}`)
    },
  }
}

export type CareGuideRepository = ReturnType<typeof createCareGuideRepository>

export function useCareGuideRepository(): CareGuideRepository {
  return createCareGuideRepository(useRepositoryCall())
}
