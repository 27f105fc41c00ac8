import type { AppointmentStatus } from './model.ts'

/** The dedicated status actions of an appointment. */
export type AppointmentAction = 'confirm' | 'decline' | 'cancel' | 'complete' | 'no-show'

interface ActionRule {
  from: readonly AppointmentStatus[]
  to: AppointmentStatus
  /** Vietnamese verb phrase for messages: "Không thể {verb} ...". */
  verb: string
}

export const ACTION_RULES: Record<AppointmentAction, ActionRule> = {
  confirm: { from: ['PENDING'], to: 'CONFIRMED', verb: 'xác nhận' },
  decline: { from: ['PENDING'], to: 'DECLINED', verb: 'từ chối' },
  cancel: { from: ['PENDING', 'CONFIRMED'], to: 'CANCELLED', verb: 'huỷ' },
  complete: { from: ['CONFIRMED'], to: 'COMPLETED', verb: 'hoàn thành' },
  'no-show': { from: ['CONFIRMED'], to: 'NO_SHOW', verb: 'đánh dấu không đến cho' },
}

const STATUS_LABELS: Record<AppointmentStatus, string> = {
  PENDING: 'Chờ xác nhận',
  CONFIRMED: 'Đã xác nhận',
  COMPLETED: 'Hoàn thành',
  CANCELLED: 'Đã huỷ',
  DECLINED: 'Bị từ chối',
  NO_SHOW: 'Không đến',
}

export function statusLabel(status: AppointmentStatus): string {
  return STATUS_LABELS[status]
}

/** The status the action leads to, or the reason (a message for the user) why it is not allowed now. */
export function nextStatus(
  action: AppointmentAction,
  current: AppointmentStatus,
): { ok: true; status: AppointmentStatus } | { ok: false; message: string } {
  const rule = ACTION_RULES[action]
  if (rule.from.includes(current)) return { ok: true, status: rule.to }
  const allowed = rule.from.map((status) => `"${statusLabel(status)}"`).join(' hoặc ')
  return {
    ok: false,
    message: `Không thể ${rule.verb} lịch hẹn đang ở trạng thái "${statusLabel(current)}" (chỉ được khi ${allowed}).`,
  }
}
