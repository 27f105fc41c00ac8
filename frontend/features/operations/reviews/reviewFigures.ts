import { format, isValid, parseISO } from 'date-fns'
import type { Review } from '../model'

export const STAR_COUNT = 5

/** Sum of ratings ÷ number of reviews, or 0 without reviews. */
export function averageRating(reviews: readonly Pick<Review, 'rating'>[]): number {
  if (reviews.length === 0) return 0
  return reviews.reduce((sum, review) => sum + review.rating, 0) / reviews.length
}

/** One decimal with a full stop: 4.3, 0.0. */
export function formatAverage(average: number): string {
  return (Math.round(average * 10) / 10).toFixed(1)
}

/** Star k (1 to 5) is lit when k ≤ value; the tile passes the average taken to the nearest integer. */
export function litStars(value: number): boolean[] {
  return Array.from({ length: STAR_COUNT }, (_, index) => index + 1 <= value)
}

/** The reviews at positions (page − 1) × size + 1 to page × size. */
export function reviewPage<T>(reviews: readonly T[], page: number, pageSize: number): T[] {
  const start = (Math.max(1, page) - 1) * pageSize
  return reviews.slice(start, start + pageSize)
}

/** DD/MM/YYYY in local time, or "N/A". */
export function formatReviewDate(value: string | null | undefined): string {
  if (!value) return 'N/A'
  const date = parseISO(value)
  return isValid(date) ? format(date, 'dd/MM/yyyy') : 'N/A'
}

/** What a row of the table shows. */
export type ReviewRow = {
  authorName: string
  avatarName: string
  avatarUrl: string | null
  petName: string | null
  rating: number
  comment: string
  hasComment: boolean
  date: string
}

export function reviewRow(review: Review): ReviewRow {
  const comment = review.comment?.trim() ?? ''
  return {
    authorName: review.authorName || 'Khách hàng',
    avatarName: review.authorName || 'Khách',
    avatarUrl: review.authorAvatarUrl || null,
    petName: review.petName || null,
    rating: review.rating,
    comment: comment || '(Không có nhận xét)',
    hasComment: comment !== '',
    date: formatReviewDate(review.createdAt),
  }
}
