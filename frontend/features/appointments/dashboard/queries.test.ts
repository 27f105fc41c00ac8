import { describe, expect, it } from 'vitest'
import { sevenDaysQuery, todayQuery } from './queries'
import { topServicesQuery } from './topServices'

/** Wednesday 8 January 2025, 10:30 local time. */
const now = new Date(2025, 0, 8, 10, 30)

describe('requests', () => {
  it('bounds today and the last seven days by local day starts and ends', () => {
    expect(todayQuery(now)).toEqual({
      dateFrom: new Date(2025, 0, 8).toISOString(),
      dateTo: new Date(2025, 0, 8, 23, 59, 59, 999).toISOString(),
      size: 50,
    })
    expect(sevenDaysQuery(now)).toMatchObject({ dateFrom: new Date(2025, 0, 2).toISOString(), size: 200 })
  })

  it.each([
    [1 as const, 100, new Date(2025, 0, 8)],
    [7 as const, 200, new Date(2025, 0, 2)],
    [30 as const, 500, new Date(2024, 11, 10)],
  ])('top services over %d days ask for at most %d, from the start of the first day', (days, size, from) => {
    expect(topServicesQuery(days, now)).toEqual({
      dateFrom: from.toISOString(),
      dateTo: new Date(2025, 0, 8, 23, 59, 59, 999).toISOString(),
      size,
    })
  })
})
