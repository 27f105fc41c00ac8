export type ReasonKind = 'decline' | 'cancel'

export interface ReasonDialogTexts {
  title: string
  text: string
  placeholder: string
  confirmText: string
  success: (pet: string) => string
}

export const REASON_DIALOG: Record<ReasonKind, ReasonDialogTexts> = {
  decline: {
    title: 'Từ chối lịch hẹn',
    text: 'Lý do sẽ được gửi tới chủ nuôi. Lịch hẹn sẽ bị từ chối.',
    placeholder: 'vd: Phòng khám kín lịch khung giờ này',
    confirmText: 'Từ chối',
    success: (pet) => `Đã từ chối lịch hẹn của bé ${pet}`,
  },
  cancel: {
    title: 'Huỷ lịch hẹn',
    text: 'Lý do sẽ được gửi tới chủ nuôi. Lịch hẹn sẽ bị huỷ.',
    placeholder: 'vd: Bác sĩ bận đột xuất',
    confirmText: 'Huỷ lịch',
    success: (pet) => `Đã huỷ lịch hẹn của bé ${pet}`,
  },
}
