import type { InventoryItem } from '../../model/inventory'

/** Units in the order they are offered, each with the warning threshold a new item receives. */
const UNIT_THRESHOLDS: [unit: string, threshold: number][] = [
  ['viên', 10],
  ['chai', 5],
  ['ml', 50],
  ['hộp', 5],
  ['lọ', 5],
  ['gói', 10],
  ['tuýp', 10],
  ['kg', 3],
  ['gram', 200],
  ['bao', 3],
  ['túi', 3],
  ['thùng', 2],
  ['cây', 2],
  ['cuộn', 2],
  ['bộ', 2],
  ['đôi', 2],
  ['miếng', 10],
  ['cái', 10],
  ['chiếc', 10],
]

export const UNIT_SUGGESTIONS: readonly string[] = UNIT_THRESHOLDS.map(([unit]) => unit)

/** The threshold for any unit not in the list. */
export const OTHER_UNIT_THRESHOLD = 5

export function defaultThreshold(unit: string): number {
  const wanted = unit.trim().toLocaleLowerCase('vi-VN')
  const known = UNIT_THRESHOLDS.find(([candidate]) => candidate === wanted)
  return known ? known[1] : OTHER_UNIT_THRESHOLD
}

export const BASE_CATEGORIES: readonly string[] = [
  'Thuốc',
  'Vaccine',
  'Vật tư y tế',
  'Thức ăn',
  'Cát vệ sinh',
  'Phụ kiện',
  'Đồ chơi',
  'Dụng cụ chăm sóc',
  'Khác',
]

function unique(values: readonly string[]): string[] {
  return [...new Set(values)]
}

/** The fixed categories, then every other category found on the items, in item order. */
export function categorySuggestions(items: readonly Pick<InventoryItem, 'category'>[]): string[] {
  const found = items.map((item) => item.category?.trim() ?? '').filter((category) => category !== '')
  return unique([...BASE_CATEGORIES, ...found])
}

export function nameSuggestions(items: readonly Pick<InventoryItem, 'name'>[]): string[] {
  return unique(items.map((item) => item.name))
}
