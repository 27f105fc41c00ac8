/** The warning threshold a new item receives for its unit when none is given. */
const DEFAULT_THRESHOLDS: [threshold: number, units: string[]][] = [
  [10, ['viên', 'gói', 'tuýp', 'miếng', 'cái', 'chiếc']],
  [5, ['chai', 'lọ', 'hộp']],
  [50, ['ml']],
  [200, ['gram']],
  [3, ['kg', 'bao', 'túi']],
  [2, ['thùng', 'cây', 'bộ', 'cuộn', 'đôi']],
]

const OTHER_UNIT_THRESHOLD = 5

export function defaultThresholdFor(unit: string): number {
  const wanted = unit.trim().toLocaleLowerCase('vi-VN')
  return DEFAULT_THRESHOLDS.find(([, units]) => units.includes(wanted))?.[0] ?? OTHER_UNIT_THRESHOLD
}
