import { describe, expect, it } from 'vitest'
import { defaultRange, recordListQuery } from './listQuery'

const base = { customerId: null, petId: null, range: [new Date(2026, 2, 1, 15), new Date(2026, 2, 5, 9)] as [Date, Date], page: 1, pageSize: 10 }

describe('record list query', () => {
  it('makes no request while neither customer nor pet is chosen, even with the default range', () => {
    expect(recordListQuery({ ...base, range: defaultRange() })).toBeNull()
  })

  it('covers whole local days and counts pages from 0', () => {
    expect(recordListQuery({ ...base, customerId: 'c1', page: 3, pageSize: 20 })).toEqual({
      customerId: 'c1',
      page: 2,
      size: 20,
      dateFrom: new Date(2026, 2, 1, 0, 0, 0, 0).toISOString(),
      dateTo: new Date(2026, 2, 5, 23, 59, 59, 999).toISOString(),
    })
  })

  it('leaves out the start of a range that has only an end', () => {
    const query = recordListQuery({ ...base, petId: 'p1', range: [null, new Date(2026, 2, 5)] })
    expect(query).not.toHaveProperty('dateFrom')
    expect(query).toMatchObject({ petId: 'p1', dateTo: new Date(2026, 2, 5, 23, 59, 59, 999).toISOString() })
  })
})
