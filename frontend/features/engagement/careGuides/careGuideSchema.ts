import * as v from 'valibot'

const text = v.nullish(v.string())

/** A care article as the list and the detail answer it; `id`, `title` and `status` are required. */
export const careGuideSchema = v.object({
  id: v.string(),
  title: v.string(),
  summary: text,
  content: text,
  species: v.optional(v.nullable(v.string()), 'ALL'),
  ageStage: v.optional(v.nullable(v.string()), 'ALL'),
  category: v.optional(v.nullable(v.string()), 'GENERAL'),
  readMinutes: v.nullish(v.number()),
  coverImageUrl: text,
  status: v.string(),
  source: text,
})
export type CareGuide = v.InferOutput<typeof careGuideSchema>
export const careGuideListSchema = v.array(careGuideSchema)

export const coverUploadSchema = v.object({ fileRef: v.string(), url: v.string() })
export type CoverUpload = v.InferOutput<typeof coverUploadSchema>

/** What the daily generation answers: at least the title to announce. */
export const dailyArticleSchema = v.looseObject({ title: v.optional(v.nullable(v.string()), '') })
