import { format } from 'date-fns'

const MINUTE = 60_000
const HOUR = 60 * MINUTE
const DAY = 24 * HOUR

function instantOf(createdAt: string | number | null | undefined): number | null {
  if (createdAt === null || createdAt === undefined || createdAt === '') return null
  const time = typeof createdAt === 'number' ? createdAt : Date.parse(createdAt)
  return Number.isFinite(time) ? time : null
}

/** How long ago a notification came: "Vừa xong", "{n} phút trước", … or the date after a week. */
export function relativeTime(createdAt: string | number | null | undefined, now: number): string {
  const time = instantOf(createdAt)
  if (time === null) return ''
  const elapsed = now - time
  if (elapsed < MINUTE) return 'Vừa xong'
  if (elapsed < HOUR) return `${Math.floor(elapsed / MINUTE)} phút trước`
  if (elapsed < DAY) return `${Math.floor(elapsed / HOUR)} giờ trước`
  if (elapsed < 7 * DAY) return `${Math.floor(elapsed / DAY)} ngày trước`
  return format(time, 'd/M/yyyy')
}
