import { describe, expect, it } from 'vitest'
import { greetingForHour, greetingHeading } from './greeting'

describe('greeting', () => {
  it.each([
    [0, 'Chào buổi sáng'],
    [10, 'Chào buổi sáng'],
    [11, 'Chào buổi trưa'],
    [13, 'Chào buổi trưa'],
    [14, 'Chào buổi chiều'],
    [17, 'Chào buổi chiều'],
    [18, 'Chào buổi tối'],
    [23, 'Chào buổi tối'],
  ])('at %d:xx says %s', (hour, greeting) => {
    expect(greetingForHour(hour)).toBe(greeting)
  })

  it.each([
    [new Date(2025, 0, 8, 10, 59, 59), '  Lan ', 'Chào buổi sáng, Lan!'],
    [new Date(2025, 0, 8, 11, 0), 'Lan', 'Chào buổi trưa, Lan!'],
    [new Date(2025, 0, 8, 18, 0), '   ', 'Chào buổi tối, bạn!'],
    [new Date(2025, 0, 8, 8, 0), null, 'Chào buổi sáng, bạn!'],
  ])('at %s greets %j as %j', (when, name, heading) => {
    expect(greetingHeading(when, name)).toBe(heading)
  })
})
