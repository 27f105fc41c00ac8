import { describe, expect, it } from 'vitest'
import { appointment, localIso } from './testFixtures'
import { todayRows } from './todayTimeline'
import { segmentHeight, weekChart } from './weekChart'

/** Wednesday 8 January 2025, 10:30 local time. */
const now = new Date(2025, 0, 8, 10, 30)

describe('seven-day chart', () => {
  it('buckets by the requested day, not the effective time', () => {
    const moved = appointment({ requestedAt: localIso(now, -1, '15:00'), confirmedAt: localIso(now, 0, '09:00') })
    const chart = weekChart([moved], now)
    expect(chart.days.map((day) => day.total)).toEqual([0, 0, 0, 0, 0, 1, 0])
    expect(todayRows([moved]).map((row) => row.id)).toEqual([moved.id])
  })

  it('runs from six days ago to today, naming weekdays and dates', () => {
    const chart = weekChart([], now)
    expect(chart.days.map((day) => `${day.weekday} ${day.dayMonth}`)).toEqual([
      'T5 02/01',
      'T6 03/01',
      'T7 04/01',
      'CN 05/01',
      'T2 06/01',
      'T3 07/01',
      'T4 08/01',
    ])
    expect(chart.days.map((day) => day.isToday)).toEqual([false, false, false, false, false, false, true])
    expect(chart.isEmpty).toBe(true)
  })

  it('groups statuses by badge variant and leaves out requests outside the week', () => {
    const chart = weekChart(
      [
        appointment({ status: 'COMPLETED', requestedAt: localIso(now, 0, '08:00') }),
        appointment({ status: 'CANCELLED', requestedAt: localIso(now, 0, '23:59') }),
        appointment({ status: 'DECLINED', requestedAt: localIso(now, 0, '00:00') }),
        appointment({ status: 'NO_SHOW', requestedAt: localIso(now, -6, '00:00') }),
        appointment({ status: 'ON_HOLD', requestedAt: localIso(now, -6, '12:00') }),
        appointment({ status: 'PENDING', requestedAt: localIso(now, -7, '23:59') }),
        appointment({ status: 'PENDING', requestedAt: localIso(now, 1, '00:00') }),
      ],
      now,
    )
    expect(chart.days[6]?.counts).toEqual({ primary: 1, warning: 0, success: 0, danger: 2, secondary: 0 })
    expect(chart.days[0]?.counts).toEqual({ primary: 0, warning: 0, success: 0, danger: 0, secondary: 2 })
    expect(chart.days.reduce((sum, day) => sum + day.total, 0)).toBe(5)
  })

  it('scales segments to the busiest day, at least 3 pixels each', () => {
    const tenToday = Array.from({ length: 10 }, (_, i) =>
      appointment({ status: i === 0 ? 'PENDING' : 'CONFIRMED', requestedAt: localIso(now, 0, '09:00') }),
    )
    const chart = weekChart([...tenToday, appointment({ requestedAt: localIso(now, -1, '09:00') })], now)
    expect(chart.max).toBe(10)
    expect(chart.days[5]?.segments.find((s) => s.group === 'success')?.height).toBe(10)
    expect(chart.days[6]?.segments.map((s) => [s.group, s.height])).toEqual([
      ['primary', 0],
      ['warning', 10],
      ['success', 86],
      ['danger', 0],
      ['secondary', 0],
    ])
  })

  it.each([
    [0, 10, 0],
    [1, 10, 10],
    [1, 100, 3],
    [10, 10, 96],
    [1, 0, 96],
  ])('a count of %d against %d is %d pixels', (count, max, height) => {
    expect(segmentHeight(count, max)).toBe(height)
  })
})
