import { describe, expect, it } from 'vitest'
import { appointment, line } from './testFixtures'
import { topServices } from './topServices'

describe('top services', () => {
  it('ranks by count with percents of all lines', () => {
    const ranked = topServices([
      appointment({ services: [line('A', 'VACCINE'), line('B')] }),
      appointment({ services: [line('A', 'CHECKUP')] }),
    ])
    expect(ranked).toEqual([
      { name: 'A', category: 'VACCINE', count: 2, percent: 67 },
      { name: 'B', category: undefined, count: 1, percent: 33 },
    ])
  })

  it('keeps first-met order on ties, counts every status and the older single service, skips unnamed lines', () => {
    const ranked = topServices([
      appointment({ status: 'CANCELLED', services: [line('C'), line(null), line('')] }),
      appointment({ status: 'DECLINED', services: [], service: line('D') }),
      appointment({ services: [line('E'), line('D')] }),
      appointment({ services: [line('C')] }),
    ])
    expect(ranked.map((entry) => [entry.name, entry.count, entry.percent])).toEqual([
      ['C', 2, 40],
      ['D', 2, 40],
      ['E', 1, 20],
    ])
  })

  it('shows the first five', () => {
    const many = ['S1', 'S2', 'S3', 'S4', 'S5', 'S6'].map((name) => appointment({ services: [line(name)] }))
    expect(topServices(many).map((entry) => entry.name)).toEqual(['S1', 'S2', 'S3', 'S4', 'S5'])
    expect(topServices([])).toEqual([])
  })
})
