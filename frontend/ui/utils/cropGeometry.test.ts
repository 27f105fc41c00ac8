import { describe, expect, it } from 'vitest'
import { clampOffsets, cropSourceRect, initialCropState, outputCanvasSize, panBy, toElementMatrix, viewportSize, zoomTo } from './cropGeometry'

describe('crop viewport', () => {
  it.each([
    [1, 280, 280],
    [16 / 9, 280, 158],
    [0.75, 280, 373],
  ])('aspect %f gives %i × %i', (ratio, width, height) => {
    expect(viewportSize(ratio)).toEqual({ width, height })
  })

  it('starts a 3000 × 1000 square crop on the centre with the full height visible', () => {
    const state = initialCropState(280, 280, 3000, 1000)
    expect(state.baseScale).toBeCloseTo(0.28)
    expect(state.x).toBeCloseTo((280 - 840) / 2)
    expect(state.y).toBe(0)
    const rect = cropSourceRect(state)
    expect(rect.height).toBeCloseTo(1000)
    expect(rect.left + rect.width / 2).toBeCloseTo(1500)
  })

  it('never reveals anything outside the picture at the lowest zoom', () => {
    const start = initialCropState(280, 280, 3000, 1000)
    for (const [dx, dy] of [
      [10_000, 0],
      [-10_000, 0],
      [0, 500],
      [0, -500],
    ] as const) {
      const moved = panBy(start, dx, dy)
      expect(moved.x).toBeLessThanOrEqual(0)
      expect(moved.x).toBeGreaterThanOrEqual(280 - 3000 * moved.baseScale)
      expect(moved.y).toBe(0)
    }
  })

  it('keeps zoom within 1 … 3 and re-clamps offsets', () => {
    const start = initialCropState(280, 280, 1000, 1000)
    expect(zoomTo(start, 5).zoom).toBe(3)
    expect(zoomTo(start, 0.2).zoom).toBe(1)
    const zoomedOut = zoomTo(panBy(zoomTo(start, 3), -2000, -2000), 1)
    expect(zoomedOut).toMatchObject({ x: 0, y: 0 })
    expect(clampOffsets({ ...start, x: 50 }).x).toBe(0)
  })

  it('maps the visible area back to natural pixels', () => {
    const state = panBy(zoomTo(initialCropState(280, 280, 1000, 1000), 2), -140, -70)
    // s = 0.28 × 2 = 0.56
    const rect = cropSourceRect(state)
    expect(rect.width).toBeCloseTo(500)
    expect(rect.left).toBeCloseTo(250)
    expect(rect.top).toBeCloseTo(125)
  })

  it('places an element transformed around its centre at the offsets', () => {
    const state = initialCropState(280, 280, 3000, 1000)
    const [a, , , d, e, f] = toElementMatrix(state)
    expect(a).toBe(d)
    // Left edge of the transformed box: w/2 + e − s·w/2 equals x.
    expect(1500 + e - a * 1500).toBeCloseTo(state.x)
    expect(500 + f - a * 500).toBeCloseTo(state.y)
  })

  it('sizes the output from the width and the ratio', () => {
    expect(outputCanvasSize(480, 1)).toEqual({ width: 480, height: 480 })
    expect(outputCanvasSize(480, 16 / 9)).toEqual({ width: 480, height: 270 })
  })
})
