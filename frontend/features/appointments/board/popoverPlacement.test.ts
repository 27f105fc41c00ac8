import { describe, expect, it } from 'vitest'
import { popoverPosition } from './popoverPlacement'

const VIEWPORT = { width: 1280, height: 800 }

describe('event popover placement', () => {
  it.each([
    ['right of the event with a 10 px gap', { top: 200, left: 300, right: 420 }, { top: 200, left: 430 }],
    ['left of the event when the right side would overflow', { top: 200, left: 1000, right: 1100 }, { top: 200, left: 702 }],
    ['no lower than 320 px above the bottom', { top: 700, left: 300, right: 420 }, { top: 480, left: 430 }],
    ['never closer than 10 px to the left edge', { top: 100, left: 100, right: 1200 }, { top: 100, left: 10 }],
  ])('%s', (_name, anchor, expected) => {
    expect(popoverPosition(anchor, VIEWPORT)).toEqual(expected)
  })
})
