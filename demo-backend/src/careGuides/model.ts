export type CareGuideSpecies = 'ALL' | 'DOG' | 'CAT'
export type CareGuideAgeStage = 'ALL' | 'YOUNG' | 'ADULT' | 'SENIOR'
export type CareGuideCategory = 'GENERAL' | 'NUTRITION' | 'HEALTH' | 'BEHAVIOR' | 'GROOMING'

export const SPECIES: readonly CareGuideSpecies[] = ['ALL', 'DOG', 'CAT']
export const AGE_STAGES: readonly CareGuideAgeStage[] = ['ALL', 'YOUNG', 'ADULT', 'SENIOR']
export const CATEGORIES: readonly CareGuideCategory[] = ['GENERAL', 'NUTRITION', 'HEALTH', 'BEHAVIOR', 'GROOMING']

/** A care article of one clinic; `content` is Markdown. */
export interface StoredCareGuide {
  id: string
  providerId: string
  title: string
  summary: string | null
  content: string | null
  species: CareGuideSpecies
  ageStage: CareGuideAgeStage
  category: CareGuideCategory
  readMinutes: number
  /** A path on this server ("/files/...") or an outside address; null: the category cover. */
  coverImageUrl: string | null
  status: 'DRAFT' | 'PUBLISHED'
  /** "MANUAL" written by staff, "AI" drafted on request, "AI_DAILY" the generated article of the day. */
  source: 'MANUAL' | 'AI' | 'AI_DAILY'
  createdAt: string
  updatedAt: string
  publishedAt: string | null
}

/** A cover picture uploaded before the article that uses it is saved. */
export interface StoredCover {
  fileRef: string
  providerId: string
  contentType: string
  bytes: Buffer
}
