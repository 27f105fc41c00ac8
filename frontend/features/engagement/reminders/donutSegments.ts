export const DONUT_COLOURS = ['#10b981', '#3b82f6', '#f59e0b', '#8b5cf6', '#94a3b8', '#ec4899', '#14b8a6'] as const
export const DONUT_REST_COLOUR = '#e2e8f0'

export interface DonutSegment {
  colour: string
  /** Share of the ring, 0 to 100. */
  percent: number
  /** Where the segment starts, in percent of the ring from the top, clockwise. */
  offset: number
  label: string
  count: number
}

export function donutColour(index: number): string {
  return DONUT_COLOURS[index % DONUT_COLOURS.length] ?? DONUT_REST_COLOUR
}

/** The entries laid around the ring in order; what they leave of 100 % is a grey rest segment. */
export function donutSegments(entries: readonly { label?: string | null; count?: number | null; percent?: number | null }[]): DonutSegment[] {
  const segments: DonutSegment[] = []
  let offset = 0
  entries.forEach((entry, index) => {
    const percent = Math.max(0, Math.min(100 - offset, entry.percent ?? 0))
    segments.push({ colour: donutColour(index), percent, offset, label: entry.label ?? '', count: entry.count ?? 0 })
    offset += percent
  })
  if (offset < 100) segments.push({ colour: DONUT_REST_COLOUR, percent: 100 - offset, offset, label: '', count: 0 })
  return segments
}
