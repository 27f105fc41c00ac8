import { speciesLabel } from '@features/customers'

export interface Choice {
  value: string
  label: string
}

/** Articles are for dogs, cats or both; the species names are the pet vocabulary's. */
export const SPECIES_CHOICES: Choice[] = [
  { value: 'ALL', label: 'Chó & Mèo' },
  { value: 'DOG', label: speciesLabel('DOG') },
  { value: 'CAT', label: speciesLabel('CAT') },
]
export const AGE_CHOICES: Choice[] = [
  { value: 'ALL', label: 'Mọi độ tuổi' },
  { value: 'YOUNG', label: 'Còn nhỏ' },
  { value: 'ADULT', label: 'Trưởng thành' },
  { value: 'SENIOR', label: 'Lớn tuổi' },
]
export const CATEGORY_CHOICES: Choice[] = [
  { value: 'GENERAL', label: 'Chung' },
  { value: 'NUTRITION', label: 'Dinh dưỡng' },
  { value: 'HEALTH', label: 'Sức khoẻ' },
  { value: 'BEHAVIOR', label: 'Hành vi' },
  { value: 'GROOMING', label: 'Vệ sinh' },
]
export const STATUS_TABS = [
  { value: 'ALL', label: 'Tất cả' },
  { value: 'DRAFT', label: 'Nháp' },
  { value: 'PUBLISHED', label: 'Đã xuất bản' },
] as const
export type StatusTab = (typeof STATUS_TABS)[number]['value']

/** The label of `value` in `choices`; a value outside the list is shown raw. */
export function labelOf(choices: readonly Choice[], value: string | null | undefined): string {
  return choices.find((choice) => choice.value === value)?.label ?? value ?? ''
}

export interface CategoryCover {
  gradient: string
  icon: string
}

const COVERS: Record<string, CategoryCover> = {
  NUTRITION: { gradient: 'linear-gradient(135deg, #F59E0B, #F97316)', icon: 'fa-bowl-food' },
  HEALTH: { gradient: 'linear-gradient(135deg, #10B981, #0D9488)', icon: 'fa-heart-pulse' },
  BEHAVIOR: { gradient: 'linear-gradient(135deg, #6366F1, #8B5CF6)', icon: 'fa-paw' },
  GROOMING: { gradient: 'linear-gradient(135deg, #EC4899, #F43F5E)', icon: 'fa-scissors' },
}
const DEFAULT_COVER: CategoryCover = { gradient: 'linear-gradient(135deg, #14B8A6, #0D9488)', icon: 'fa-book-open' }

/** The cover drawn for an article without a picture of its own. */
export function categoryCover(category: string | null | undefined): CategoryCover {
  return COVERS[category ?? ''] ?? DEFAULT_COVER
}

/** Articles written by the AI carry an "AI" badge. */
export function isAiArticle(source: string | null | undefined): boolean {
  return source === 'AI' || source === 'AI_DAILY'
}
