import { checkAnswer, type AnswerSchema } from '@core'
import { useCareGuideRepository } from '../api/careGuideRepository'
import { careGuideListSchema, careGuideSchema, coverUploadSchema, dailyArticleSchema, type CareGuide, type CoverUpload } from './careGuideSchema'

async function checked<T>(schema: AnswerSchema<T>, answer: Promise<unknown>, what: string): Promise<T> {
  const result = checkAnswer(schema, await answer)
  if (!result.ok) throw new Error(`Unexpected ${what} answer: ${result.problem}`)
  return result.value
}

export interface CareGuideSaveBody {
  title: string
  summary: string
  content: string
  species: string
  ageStage: string
  category: string
  readMinutes: number | null
  coverImageRef?: string
}

export interface AiDraftRequest {
  species: string
  ageStage: string
  category: string
  topic: string
}

/** The care guide screen's calls, with answers checked against the article shapes. */
export function useCareGuideApi() {
  const guides = useCareGuideRepository()
  return {
    list: (): Promise<CareGuide[]> => checked(careGuideListSchema, guides.list(), 'care guide list'),
    get: (id: string): Promise<CareGuide> => checked(careGuideSchema, guides.get(id), 'care guide'),
    create: async (body: CareGuideSaveBody): Promise<void> => {
      await guides.create({ ...body })
    },
    update: async (id: string, body: CareGuideSaveBody): Promise<void> => {
      await guides.update(id, { ...body })
    },
    generate: (request: AiDraftRequest): Promise<CareGuide> => checked(careGuideSchema, guides.generate({ ...request }), 'AI draft'),
    generateDaily: async (): Promise<string> => (await checked(dailyArticleSchema, guides.generateDaily(), 'daily article')).title ?? '',
    uploadCover: (file: Blob): Promise<CoverUpload> => checked(coverUploadSchema, guides.uploadCover(file), 'cover upload'),
    setPublished: async (id: string, published: boolean): Promise<void> => {
      await guides.setPublished(id, published)
    },
    remove: (id: string): Promise<void> => guides.remove(id),
  }
}

export type CareGuideApi = ReturnType<typeof useCareGuideApi>
