import { describe, expect, it } from 'vitest'
import { averageRating, formatAverage, litStars, reviewPage, reviewRow } from './reviewFigures'

const rated = (...ratings: number[]) => ratings.map((rating) => ({ rating }))
const lit = (value: number) => litStars(value).filter(Boolean).length

describe('average rating', () => {
  it.each([
    ['no reviews', [], '0.0', 0],
    ['5, 4 and 4', [5, 4, 4], '4.3', 4],
    ['4 and 5', [4, 5], '4.5', 5],
    ['all ones', [1, 1], '1.0', 1],
  ])('of %s reads %s with %d lit stars', (_name, ratings, text, stars) => {
    const average = averageRating(rated(...ratings))
    expect(formatAverage(average)).toBe(text)
    expect(lit(Math.round(average))).toBe(stars)
  })

  it('lights star k when k ≤ the value, in order', () => {
    expect(litStars(3)).toEqual([true, true, true, false, false])
  })
})

describe('paging on the loaded list', () => {
  const reviews = Array.from({ length: 25 }, (_, index) => index + 1)

  it.each([
    [1, 10, [1, 10]],
    [3, 10, [21, 25]],
    [1, 30, [1, 25]],
    [4, 10, undefined],
  ])('page %d of size %d', (page, size, range) => {
    const shown = reviewPage(reviews, page, size)
    expect(shown.length === 0 ? undefined : [shown[0], shown.at(-1)]).toEqual(range)
  })
})

describe('review row', () => {
  it('without author, pet, comment or date', () => {
    expect(reviewRow({ rating: 4 })).toEqual({
      authorName: 'Khách hàng',
      avatarName: 'Khách',
      avatarUrl: null,
      petName: null,
      rating: 4,
      comment: '(Không có nhận xét)',
      hasComment: false,
      date: 'N/A',
    })
  })

  it('with everything given', () => {
    expect(reviewRow({ authorName: 'Lê Thu Hà', petName: 'Su Su', rating: 5, comment: ' Tốt ', createdAt: '2025-02-01T09:15:00' })).toEqual(
      expect.objectContaining({ authorName: 'Lê Thu Hà', avatarName: 'Lê Thu Hà', petName: 'Su Su', comment: 'Tốt', hasComment: true, date: '01/02/2025' }),
    )
  })
})
