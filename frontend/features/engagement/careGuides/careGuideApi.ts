import { useCareGuideRepository } from '../api/careGuideRepository'
import type { AiDraftRequest, CareGuide, CareGuideSaveBody, CoverUpload } from '../model'

export type { AiDraftRequest, CareGuideSaveBody } from '../model'

/** The care guide screen's calls. */
export function useCareGuideApi() {
  const guides = useCareGuideRepository()
  return {
    list: (): Promise<CareGuide[]> => guides.list(),
    get: (id: string): Promise<CareGuide> => guides.get(id),
    create: async (body: CareGuideSaveBody): Promise<void> => {
      await guides.create(body)
    },
    update: async (id: string, body: CareGuideSaveBody): Promise<void> => {
      await guides.update(id, body)
    },
    generate: (request: AiDraftRequest): Promise<CareGuide> => guides.generate(request),
    /** The title of the new article, or '' when the answer names none. */
    generateDaily: async (): Promise<string> => (await guides.generateDaily())?.title ?? '',
    uploadCover: (file: Blob): Promise<CoverUpload> => guides.uploadCover(file),
    setPublished: async (id: string, published: boolean): Promise<void> => {
      await guides.setPublished(id, published)
    },
    remove: (id: string): Promise<void> => guides.remove(id),
  }
}

export type CareGuideApi = ReturnType<typeof useCareGuideApi>
