import { describe, expect, it } from 'vitest'
import { placePanel } from './panelPlacement'

const trigger = (top: number, left = 100, width = 200) => ({ top, bottom: top + 40, left, width })

describe('panel placement', () => {
  it.each([
    { name: 'below the trigger', top: 100, vh: 800, height: 200, expected: 146, above: false },
    { name: 'above near the bottom edge', top: 700, vh: 800, height: 200, expected: 494, above: true },
    { name: 'pinned 6 px from the top in a short window', top: 100, vh: 300, height: 280, expected: 14, above: false },
    { name: 'pinned when nothing fits', top: 60, vh: 200, height: 280, expected: 6, above: false },
  ])('$name', ({ top, vh, height, expected, above }) => {
    const placement = placePanel({ trigger: trigger(top), panelHeight: height, fallbackHeight: 280, viewportWidth: 1280, viewportHeight: vh })
    expect(placement.top).toBe(expected)
    expect(placement.openAbove).toBe(above)
  })

  it('assumes the fallback height before the first measure', () => {
    const placement = placePanel({ trigger: trigger(500), panelHeight: undefined, fallbackHeight: 360, viewportWidth: 1280, viewportHeight: 800 })
    expect(placement.top).toBe(500 - 6 - 360)
  })

  it('moves a fixed-width panel in from the right edge', () => {
    const placement = placePanel({ trigger: trigger(100, 1200), panelHeight: 300, fallbackHeight: 360, viewportWidth: 1280, viewportHeight: 800, panelWidth: 304 })
    expect(placement.left).toBe(1280 - 304 - 6)
  })

  it('follows the trigger width but at least 10 rem', () => {
    expect(placePanel({ trigger: trigger(100, 0, 90), panelHeight: 100, fallbackHeight: 280, viewportWidth: 1280, viewportHeight: 800 }).width).toBe(160)
  })
})
