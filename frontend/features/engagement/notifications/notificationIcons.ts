export interface IconLook {
  icon: string
  /** Icon colour and box background. */
  tone: string
}

const NEUTRAL: IconLook = { icon: 'fa-solid fa-circle-info', tone: 'text-slate-600 bg-slate-100' }
const BOOKING: IconLook = { icon: 'fa-solid fa-calendar-check', tone: 'text-brand-700 bg-brand-50' }
const REMINDER: IconLook = { icon: 'fa-solid fa-bell', tone: 'text-amber-700 bg-amber-50' }

const BELL_ICONS: Record<string, IconLook> = {
  REMINDER,
  BOOKING,
  AI_CHECK: { icon: 'fa-solid fa-robot', tone: 'text-blue-700 bg-blue-50' },
}

const TOAST_ICONS: Record<string, IconLook> = {
  APPOINTMENT_NEW: BOOKING,
  APPOINTMENT_CANCELLED: BOOKING,
  APPOINTMENT: BOOKING,
  REMINDER,
  CHAT: { icon: 'fa-solid fa-comment-dots', tone: 'text-blue-700 bg-blue-50' },
  MEDICAL_RECORD: { icon: 'fa-solid fa-notes-medical', tone: 'text-violet-700 bg-violet-50' },
}

export const bellIcon = (type: string | null | undefined): IconLook => BELL_ICONS[type ?? ''] ?? NEUTRAL
export const toastIcon = (type: string | null | undefined): IconLook => TOAST_ICONS[type ?? ''] ?? NEUTRAL
