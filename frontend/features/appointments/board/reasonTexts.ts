import type { ReasonPopupTexts } from '../components/ReasonPopup.vue'
import type { ReasonKind } from './useAppointmentBoard'

/** The board's reason dialogs: the same text for both, the owner reads the reason. */
export const BOARD_REASON_TEXTS: Record<ReasonKind, ReasonPopupTexts> = {
  decline: {
    title: 'Từ chối lịch hẹn',
    text: 'Lý do sẽ được gửi tới chủ nuôi.',
    placeholder: 'vd: Phòng khám kín lịch khung giờ này',
    confirmText: 'Từ chối',
  },
  cancel: {
    title: 'Huỷ lịch hẹn',
    text: 'Lý do sẽ được gửi tới chủ nuôi.',
    placeholder: 'vd: Bác sĩ bận đột xuất',
    confirmText: 'Huỷ lịch',
  },
}
