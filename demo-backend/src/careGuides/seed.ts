import type { SeedClock } from '../seed/time.ts'
import { composeDraft } from './aiDraft.ts'
import type { StoredCareGuide } from './model.ts'

/** Three articles of the sample clinic: one published by hand, one AI draft, one article of the day. */
export function seedCareGuides(clock: SeedClock): StoredCareGuide[] {
  const aiDraft = composeDraft({ species: 'CAT', ageStage: 'SENIOR', category: 'NUTRITION', topic: '' })
  const daily = composeDraft({ species: 'DOG', ageStage: 'ADULT', category: 'HEALTH', topic: '' })
  return [
    {
      id: 'guide-ab-01',
      providerId: 'prov-an-binh',
      title: 'Lịch tiêm phòng cho chó con',
      summary: 'Các mũi tiêm cơ bản trong năm đầu đời và lưu ý sau khi tiêm.',
      content: '## Các mũi cơ bản\n\n- 6–8 tuần: mũi 5 bệnh lần 1\n- 10–12 tuần: mũi 5 bệnh lần 2\n- 12 tuần trở lên: phòng dại\n\nSau khi tiêm, **theo dõi bé 30 phút** tại phòng khám.',
      species: 'DOG',
      ageStage: 'YOUNG',
      category: 'HEALTH',
      readMinutes: 4,
      coverImageUrl: null,
      status: 'PUBLISHED',
      source: 'MANUAL',
      createdAt: clock.daysFromNow(-20),
      updatedAt: clock.daysFromNow(-20),
      publishedAt: clock.daysFromNow(-20),
    },
    {
      id: 'guide-ab-02',
      providerId: 'prov-an-binh',
      ...aiDraft,
      species: 'CAT',
      ageStage: 'SENIOR',
      category: 'NUTRITION',
      coverImageUrl: null,
      status: 'DRAFT',
      source: 'AI',
      createdAt: clock.daysFromNow(-3),
      updatedAt: clock.daysFromNow(-3),
      publishedAt: null,
    },
    {
      id: 'guide-ab-03',
      providerId: 'prov-an-binh',
      ...daily,
      species: 'DOG',
      ageStage: 'ADULT',
      category: 'HEALTH',
      coverImageUrl: null,
      status: 'PUBLISHED',
      source: 'AI_DAILY',
      createdAt: clock.daysFromNow(-1),
      updatedAt: clock.daysFromNow(-1),
      publishedAt: clock.daysFromNow(-1),
    },
    {
      id: 'guide-ab-04',
      providerId: 'prov-an-binh',
      title: 'Chải lông cho mèo lông dài',
      summary: null,
      content: null,
      species: 'CAT',
      ageStage: 'ALL',
      category: 'GENERAL',
      readMinutes: 2,
      coverImageUrl: null,
      status: 'DRAFT',
      source: 'MANUAL',
      createdAt: clock.daysFromNow(-5),
      updatedAt: clock.daysFromNow(-5),
      publishedAt: null,
    },
  ]
}
