import * as v from 'valibot'
import { listOf } from '@core'

const optionalText = v.nullish(v.string())

/** A rating is one of the whole numbers 1 to 5; a review with any other is left out and counted. */
export const ratingSchema = v.pipe(v.number(), v.integer('expected a whole rating'), v.minValue(1), v.maxValue(5))

/** One review of the clinic, as GET /api/v1/provider/reviews lists it. */
export const reviewSchema = v.looseObject({
  authorName: optionalText,
  authorAvatarUrl: optionalText,
  petName: optionalText,
  rating: ratingSchema,
  comment: optionalText,
  createdAt: optionalText,
})

export const reviewListSchema = listOf(reviewSchema, 'review')

export type Review = v.InferOutput<typeof reviewSchema>
