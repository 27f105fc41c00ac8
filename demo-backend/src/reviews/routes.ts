import type { FastifyPluginAsync } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import type { DemoStore } from '../store.ts'
import type { StoredReview } from './model.ts'

export interface ReviewRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

/** A review as the portal reads it; fields the owner left out are absent, not null. */
function reviewRecord(review: StoredReview) {
  return {
    id: review.id,
    ...(review.authorName === null ? {} : { authorName: review.authorName }),
    ...(review.authorAvatarUrl === null ? {} : { authorAvatarUrl: review.authorAvatarUrl }),
    ...(review.petName === null ? {} : { petName: review.petName }),
    rating: review.rating,
    ...(review.comment === null ? {} : { comment: review.comment }),
    createdAt: review.createdAt,
  }
}

export const reviewRoutes: FastifyPluginAsync<ReviewRoutesOptions> = async (app, { store, tokens }) => {
  /** The clinic's reviews, newest first, all in one answer. */
  app.get('/api/v1/provider/reviews', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.reviews
      .filter((review) => review.providerId === providerId)
      .sort((a, b) => Date.parse(b.createdAt) - Date.parse(a.createdAt))
      .map(reviewRecord)
  })
}
