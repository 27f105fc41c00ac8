/** A pet owner's rating of a clinic, written in the consumer app. */
export interface StoredReview {
  id: string
  providerId: string
  authorName: string | null
  authorAvatarUrl: string | null
  petName: string | null
  rating: number
  comment: string | null
  createdAt: string
}
