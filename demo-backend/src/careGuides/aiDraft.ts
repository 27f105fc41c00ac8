import type { CareGuideAgeStage, CareGuideCategory, CareGuideSpecies } from './model.ts'

export interface DraftRequest {
  species: CareGuideSpecies
  ageStage: CareGuideAgeStage
  category: CareGuideCategory
  topic: string
}

export interface ComposedDraft {
  title: string
  summary: string
  content: string
  readMinutes: number
}

const SUBJECT: Record<CareGuideSpecies, string> = { ALL: 'thú cưng', DOG: 'chó', CAT: 'mèo' }
const AGE: Record<CareGuideAgeStage, string> = { ALL: '', YOUNG: ' còn nhỏ', ADULT: ' trưởng thành', SENIOR: ' lớn tuổi' }

const ADVICE: Record<CareGuideCategory, { heading: string; points: string[] }> = {
  GENERAL: {
    heading: 'Chăm sóc hằng ngày',
    points: ['Cho bé ăn đúng giờ, đủ nước sạch', 'Vận động và chơi cùng bé mỗi ngày', 'Khám sức khoẻ định kỳ 6 tháng một lần'],
  },
  NUTRITION: {
    heading: 'Chế độ dinh dưỡng',
    points: ['Chia khẩu phần theo cân nặng và độ tuổi', 'Tránh hành, tỏi, sô-cô-la và xương gà', 'Đổi thức ăn từ từ trong 7 ngày'],
  },
  HEALTH: {
    heading: 'Theo dõi sức khoẻ',
    points: ['Tiêm phòng và tẩy giun đúng lịch', 'Để ý ăn uống, phân và nhịp thở bất thường', 'Đưa bé đi khám ngay khi bỏ ăn quá 24 giờ'],
  },
  BEHAVIOR: {
    heading: 'Hành vi và huấn luyện',
    points: ['Khen thưởng ngay khi bé làm đúng', 'Giữ nếp sinh hoạt cố định', 'Không la mắng hay phạt bằng đòn roi'],
  },
  GROOMING: {
    heading: 'Vệ sinh và làm đẹp',
    points: ['Chải lông 2–3 lần mỗi tuần', 'Cắt móng và vệ sinh tai định kỳ', 'Tắm bằng sữa tắm dành riêng cho thú cưng'],
  },
}

const CATEGORY_TITLE: Record<CareGuideCategory, string> = {
  GENERAL: 'Cẩm nang chăm sóc',
  NUTRITION: 'Dinh dưỡng cho',
  HEALTH: 'Giữ sức khoẻ cho',
  BEHAVIOR: 'Hiểu hành vi của',
  GROOMING: 'Vệ sinh đúng cách cho',
}

/**
 * The stand-in for the backend's writing AI: the same choices always give the same Markdown
 * draft, so demos and tests can rely on what they see.
 */
export function composeDraft(request: DraftRequest): ComposedDraft {
  const subject = `${SUBJECT[request.species]}${AGE[request.ageStage]}`
  const advice = ADVICE[request.category]
  const topic = request.topic.trim()
  const title = topic === '' ? `${CATEGORY_TITLE[request.category]} ${subject}` : `${CATEGORY_TITLE[request.category]} ${subject}: ${topic}`
  const summary = `Những điều chủ nuôi cần biết để chăm sóc ${subject} khoẻ mạnh mỗi ngày.`
  const lines = [
    `## ${advice.heading}`,
    '',
    topic === '' ? `Bài viết tổng hợp lời khuyên của bác sĩ thú y dành cho **${subject}**.` : `Bài viết trả lời câu hỏi: *${topic}*.`,
    '',
    ...advice.points.map((point) => `- ${point}`),
    '',
    '### Khi nào cần đưa bé đến phòng khám',
    '',
    '1. Bé bỏ ăn, nôn hoặc tiêu chảy kéo dài',
    '2. Bé mệt, thở gấp hoặc sốt',
    '',
    '> Mỗi bé một khác: hãy hỏi bác sĩ của phòng khám khi còn băn khoăn.',
  ]
  return { title, summary, content: lines.join('\n'), readMinutes: 3 + advice.points.length - 2 }
}

const DAILY_ROTATION: DraftRequest[] = [
  { species: 'DOG', ageStage: 'YOUNG', category: 'NUTRITION', topic: '' },
  { species: 'CAT', ageStage: 'ADULT', category: 'GROOMING', topic: '' },
  { species: 'ALL', ageStage: 'SENIOR', category: 'HEALTH', topic: '' },
  { species: 'DOG', ageStage: 'ADULT', category: 'BEHAVIOR', topic: '' },
  { species: 'CAT', ageStage: 'YOUNG', category: 'GENERAL', topic: '' },
]

/** The choices behind the article of the local day that `now` falls on. */
export function dailyRequest(now: number): DraftRequest {
  const day = new Date(now)
  const dayNumber = Math.floor(Date.UTC(day.getFullYear(), day.getMonth(), day.getDate()) / 86_400_000)
  return DAILY_ROTATION[dayNumber % DAILY_ROTATION.length] as DraftRequest
}
