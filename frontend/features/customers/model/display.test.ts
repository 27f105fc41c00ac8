import { describe, expect, it } from 'vitest'
import { formatRemaining, isClaimExpired, remainingMs } from './claimCountdown'
import { ageText, completedVisitCount, lastSeenText, localeDate, monthlyReportText, toVisitViews } from './display'
import { customerListQuery } from './listQuery'
import { breedOptions } from './petVocabulary'

const NOW = new Date(2026, 2, 15, 10, 0)

describe('profile values', () => {
  it('counts completed visits over every pet', () => {
    const pets = [
      { id: 'a', history: [{ status: 'COMPLETED' }, { status: 'COMPLETED' }, { status: 'CANCELLED' }] },
      { id: 'b', history: [{ status: 'CANCELLED' }] },
      { id: 'c', history: [{ status: 'COMPLETED' }] },
      { id: 'd' },
    ]
    expect(completedVisitCount({ pets })).toBe(3)
  })

  it.each([
    ['born this month', new Date(2026, 2, 1), '0 tháng'],
    ['one year and zero months', new Date(2025, 2, 28), '1 tuổi'],
    ['months wrap a year', new Date(2024, 10, 3), '1 tuổi 4 tháng'],
    ['under a year', new Date(2025, 8, 20), '6 tháng'],
  ])('age of a pet %s', (_name, dob, text) => {
    expect(ageText(dob.toISOString(), NOW)).toBe(text)
  })

  it.each([null, '', 'không rõ'])('age without a readable birth date (%s)', (dob) => {
    expect(ageText(dob, NOW)).toBe('Chưa rõ')
  })

  it.each([
    [new Date(NOW.getTime() - 3 * 3600_000), 'hôm nay'],
    [new Date(NOW.getTime() - 30 * 3600_000), '1 ngày trước'],
    [new Date(NOW.getTime() + 5 * 3600_000), 'hôm nay'],
  ])('last seen %s', (seen, text) => {
    expect(lastSeenText(seen.toISOString(), NOW)).toBe(text)
  })

  it('writes the monthly report month as MM/YYYY', () => {
    expect(monthlyReportText(2026 * 100 + 3)).toBe('03/2026')
    expect(monthlyReportText(null)).toBeUndefined()
  })

  it('writes the history dates in the vi-VN numeric form', () => {
    expect(localeDate(new Date(2026, 2, 5).toISOString())).toBe('5/3/2026')
    expect(localeDate('')).toBe('N/A')
    expect(localeDate('sắp tới')).toBe('sắp tới')
  })

  it('shows a record without visits as one visit and the visits newest first', () => {
    expect(toVisitViews({ id: 'r', visitDate: '2026-01-01', plan: 'Nghỉ ngơi', subjective: ' ' })).toEqual([
      { id: 'r', date: '2026-01-01', plan: 'Nghỉ ngơi' },
    ])
    const record = { id: 'r', visits: [{ id: 'v1', visitDate: '2026-01-01' }, { id: 'v2', visitDate: '2026-01-05' }, { id: 'v3' }] }
    expect(toVisitViews(record).map((view) => view.id)).toEqual(['v3', 'v2', 'v1'])
  })

  it.each([
    ['dog', 'Poodle'],
    ['DOG', 'Poodle'],
  ])('breeds of %s', (species, first) => {
    expect(breedOptions(species)[0]?.value).toBe(first)
  })

  it('has no breeds for a typed species', () => {
    expect(breedOptions('Hamster')).toEqual([])
  })
})

describe('claim code countdown', () => {
  const now = Date.parse('2026-03-15T03:00:00Z')
  const in90s = new Date(now + 90_000).toISOString()

  it('counts down in m:ss and expires at the end', () => {
    expect(formatRemaining(remainingMs(in90s, now))).toBe('1:30')
    expect(formatRemaining(remainingMs(in90s, now + 1000))).toBe('1:29')
    expect(formatRemaining(remainingMs(in90s, now + 85_500))).toBe('0:04')
    expect(isClaimExpired(in90s, now + 89_999)).toBe(false)
    expect(isClaimExpired(in90s, now + 90_000)).toBe(true)
  })

  it.each([null, undefined, '', 'bad'])('treats a code without a readable expiry (%s) as expired', (expiresAt) => {
    expect(isClaimExpired(expiresAt, now)).toBe(true)
  })

  it('writes ten minutes as 10:00', () => {
    expect(formatRemaining(600_000)).toBe('10:00')
  })
})

describe('customers list query', () => {
  it.each([
    ['the whole keyword, page 0', { keyword: '0903 1', status: '', page: 1, pageSize: 10 }, { search: '0903 1', page: 0, size: 10 }],
    ['no search for spaces', { keyword: '   ', status: '', page: 2, pageSize: 20 }, { page: 1, size: 20 }],
    ['activated only', { keyword: '', status: 'false', page: 1, pageSize: 10 }, { unclaimedOnly: false, page: 0, size: 10 }],
    ['unclaimed only', { keyword: ' an ', status: 'true', page: 1, pageSize: 10 }, { search: 'an', unclaimedOnly: true, page: 0, size: 10 }],
  ])('%s', (_name, filters, query) => {
    expect(customerListQuery(filters)).toEqual(query)
  })
})
