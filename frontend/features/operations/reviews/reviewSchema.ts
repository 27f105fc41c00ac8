import * as v from 'valibot'

const optionalText = v.nullish(v.string())

/** One review of the clinic, as GET /api/v1/provider/reviews lists it. */
export const reviewSchema = v.looseObject({
  authorName: optionalText,
  authorAvatarUrl: optionalText,
  petName: optionalText,
  rating: v.number(),
  comment: optionalText,
  createdAt: optionalText,
})

export const reviewListSchema = v.array(reviewSchema)

export type Review = v.InferOutput<typeof reviewSchema>
