import * as v from 'valibot'
import { listOf } from '@core'

const text = v.nullish(v.string())

/** A care article as the list and the detail answer it; only the `id` is required. */
export const careGuideSchema = v.object({
  id: v.pipe(v.string(), v.minLength(1, 'expected a non-empty id')),
  title: v.nullish(v.string(), ''),
  summary: text,
  content: text,
  species: v.optional(v.nullable(v.string()), 'ALL'),
  ageStage: v.optional(v.nullable(v.string()), 'ALL'),
  category: v.optional(v.nullable(v.string()), 'GENERAL'),
  readMinutes: v.nullish(v.number()),
  coverImageUrl: text,
  /** Absent: a draft. */
  status: v.nullish(v.string(), 'DRAFT'),
  source: text,
})
export type CareGuide = v.InferOutput<typeof careGuideSchema>
export const careGuideListSchema = listOf(careGuideSchema, 'care guide')

export const coverUploadSchema = v.object({ fileRef: v.string(), url: v.string() })
export type CoverUpload = v.InferOutput<typeof coverUploadSchema>

/** What the daily generation answers: at least the title to announce. */
export const dailyArticleSchema = v.looseObject({ title: v.optional(v.nullable(v.string()), '') })

/** What a new or edited article sends. */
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

/** What an AI draft is asked for with. */
export interface AiDraftRequest {
  species: string
  ageStage: string
  category: string
  topic: string
}
