import type { ButtonVariant } from '@ui'
import { appointmentActions, type Appointment, type AppointmentAction } from '../model'

/** One icon button of a list row. */
export interface RowActionButton {
  action: AppointmentAction
  icon: string
  tooltip: string
  variant: ButtonVariant
}

const BUTTONS: Partial<Record<AppointmentAction, Omit<RowActionButton, 'action'>>> = {
  details: { icon: 'fa-solid fa-eye', tooltip: 'Chi tiết', variant: 'secondary' },
  edit: { icon: 'fa-solid fa-pen', tooltip: 'Sửa', variant: 'secondary' },
  confirm: { icon: 'fa-solid fa-calendar-check', tooltip: 'Xác nhận', variant: 'primary' },
  complete: { icon: 'fa-solid fa-circle-check', tooltip: 'Hoàn thành', variant: 'primary' },
  decline: { icon: 'fa-solid fa-ban', tooltip: 'Từ chối', variant: 'danger' },
  cancel: { icon: 'fa-solid fa-calendar-xmark', tooltip: 'Huỷ', variant: 'danger' },
}

/**
 * The icon buttons of a list row, in the order the list shows them. The record button speaks for
 * the owner's request when there is one.
 */
export function rowActionButtons(appointment: Appointment): RowActionButton[] {
  return appointmentActions('list', appointment).flatMap((action): RowActionButton[] => {
    if (action === 'createRecord') {
      const requested = appointment.recordRequested === true
      return [
        {
          action,
          icon: 'fa-solid fa-notes-medical',
          tooltip: requested ? 'Khách yêu cầu — tạo hồ sơ' : 'Tạo hồ sơ',
          variant: requested ? 'primary' : 'secondary',
        },
      ]
    }
    const look = BUTTONS[action]
    return look ? [{ action, ...look }] : []
  })
}
