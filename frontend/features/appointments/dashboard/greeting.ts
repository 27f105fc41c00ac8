/** The greeting for the hour of the day (0–23). */
export function greetingForHour(hour: number): string {
  if (hour < 11) return 'Chào buổi sáng'
  if (hour < 14) return 'Chào buổi trưa'
  if (hour < 18) return 'Chào buổi chiều'
  return 'Chào buổi tối'
}

/** The signed-in user's full name, trimmed, or "bạn" when blank. */
export function greetingName(fullName: string | null | undefined): string {
  return fullName?.trim() || 'bạn'
}

/** The heading: "Chào buổi sáng, Lan!" */
export function greetingHeading(now: Date, fullName: string | null | undefined): string {
  return `${greetingForHour(now.getHours())}, ${greetingName(fullName)}!`
}

export const GREETING_SUBTITLE = 'Đây là những hoạt động của phòng khám hôm nay.'
