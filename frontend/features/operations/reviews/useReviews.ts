import { unreadableCount } from '@core'
import { computed, ref, shallowRef } from 'vue'
import { usePaging } from '@ui'
import { useClinicInsightRepository, type ClinicInsightRepository } from '../api/clinicInsightRepository'
import { averageRating, reviewPage, reviewRow } from './reviewFigures'
import type { Review } from '../model'

export interface ReviewsOptions {
  /** @default the signed-in clinic's repository */
  repository?: ClinicInsightRepository
}

/** The review screen's data: the whole list loaded once, cut into pages here. A failure leaves it empty. */
export function useReviews(options: ReviewsOptions = {}) {
  const repository = options.repository ?? useClinicInsightRepository()
  const reviews = shallowRef<Review[]>([])
  const loading = ref(false)
  const { page, pageSize, setPage, setPageSize } = usePaging()

  async function load(): Promise<void> {
    loading.value = true
    try {
      reviews.value = await repository.getProviderReviews()
    } catch (error) {
      console.error('Load reviews failed:', error)
      reviews.value = []
    } finally {
      loading.value = false
    }
    setPage(1)
  }

  const average = computed(() => averageRating(reviews.value))
  const total = computed(() => reviews.value.length)
  /** Reviews left out because they could not be read (a rating outside 1 to 5, say). */
  const unreadable = computed(() => unreadableCount(reviews.value))
  const rows = computed(() => reviewPage(reviews.value, page.value, pageSize.value).map(reviewRow))

  return { loading, average, total, unreadable, rows, page, pageSize, setPage, setPageSize, load }
}
