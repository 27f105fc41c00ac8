import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import type { Review } from '../model'

const getProviderReviews = vi.fn<() => Promise<Review[]>>()
vi.mock('../api/clinicInsightRepository', () => ({
  useClinicInsightRepository: () => ({ getProviderReviews }),
}))

const { default: ReviewsScreen } = await import('./ReviewsScreen.vue')

afterEach(() => {
  vi.restoreAllMocks()
})

async function shown(reviews: Review[] | Error) {
  if (reviews instanceof Error) getProviderReviews.mockRejectedValueOnce(reviews)
  else getProviderReviews.mockResolvedValueOnce(reviews)
  const wrapper = mount(ReviewsScreen, { attachTo: document.body })
  await flushPromises()
  return wrapper
}

describe('reviews screen', () => {
  it('shows a comment written as markup as plain text', async () => {
    const comment = '<img src=x onerror="alert(1)"><b>Tuyệt</b>'
    const wrapper = await shown([{ authorName: '<i>Khoa</i>', rating: 5, comment, createdAt: '2025-03-01T08:00:00' }])
    expect(wrapper.get('[data-testid="review-comment"]').text()).toBe(comment)
    expect(wrapper.find('img[src="x"]').exists()).toBe(false)
    expect(wrapper.find('b').exists()).toBe(false)
    expect(wrapper.get('[data-testid="review-author"]').text()).toContain('<i>Khoa</i>')
    wrapper.unmount()
  })

  it('after a failed load shows 0.0, five grey stars, 0 reviews and the empty row', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const wrapper = await shown(new Error('[GET] "/api/v1/provider/reviews": 500'))
    expect(wrapper.get('[data-testid="average-value"]').text()).toBe('0.0')
    expect(wrapper.get('[data-testid="average-tile"] [data-testid="stars"]').attributes('data-lit')).toBe('0')
    expect(wrapper.get('[data-testid="count-value"]').text()).toBe('0')
    expect(wrapper.text()).toContain('Không tìm thấy kết quả nào.')
    expect(console.error).toHaveBeenCalledWith('Load reviews failed:', expect.any(Error))
    wrapper.unmount()
  })
})
