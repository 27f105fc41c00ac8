import { describe, expect, it } from 'vitest'
import { appointmentActions, offersAction, type ActionSurface, type AppointmentAction } from './actions'
import { EDIT_STATUS_OPTIONS, statusFillColour, statusPresentation } from './status'

describe('status presentation', () => {
  it.each([
    ['PENDING', 'Chờ xác nhận', 'Chờ xác nhận', 'Chờ xác nhận', 'warning', '#F59E0B'],
    ['CONFIRMED', 'Đã xác nhận', 'Đã xác nhận', 'Đã xác nhận', 'success', '#0F9F8F'],
    ['COMPLETED', 'Hoàn thành', 'Hoàn thành', 'Hoàn thành', 'primary', '#16A34A'],
    ['CANCELLED', 'Đã huỷ', 'Đã huỷ', 'Đã huỷ', 'danger', '#EF4444'],
    ['DECLINED', 'Bị từ chối', 'Từ chối', 'Bị từ chối', 'danger', '#EF4444'],
    ['NO_SHOW', 'Không đến', 'Không đến', 'Không đến khám', 'secondary', '#64748B'],
    ['ON_HOLD', 'ON_HOLD', 'ON_HOLD', 'ON_HOLD', 'secondary', '#64748B'],
    ['toString', 'toString', 'toString', 'toString', 'secondary', '#64748B'],
  ])('%s', (status, label, dashboardLabel, editOption, badge, colour) => {
    expect(statusPresentation(status)).toEqual({ label, dashboardLabel, editOption, badge, colour })
  })

  it('fills calendar events with the status colour at alpha 22', () => {
    expect(statusFillColour('PENDING')).toBe('#F59E0B22')
  })

  it('offers the edit popup statuses in its own order', () => {
    expect(EDIT_STATUS_OPTIONS.map((option) => option.value)).toEqual([
      'PENDING',
      'CONFIRMED',
      'COMPLETED',
      'DECLINED',
      'CANCELLED',
      'NO_SHOW',
    ])
  })
})

describe('actions by status', () => {
  it.each<[string, ActionSurface, AppointmentAction[]]>([
    ['PENDING', 'list', ['details', 'edit', 'confirm', 'decline']],
    ['PENDING', 'calendar', ['details', 'edit', 'confirm', 'cancel']],
    ['PENDING', 'detail', ['edit', 'confirm', 'decline', 'message']],
    ['CONFIRMED', 'list', ['details', 'edit', 'complete', 'cancel']],
    ['CONFIRMED', 'calendar', ['details', 'edit', 'complete', 'cancel']],
    ['CONFIRMED', 'detail', ['edit', 'complete', 'completeWithRecord', 'noShow', 'cancel', 'message']],
    ['COMPLETED', 'list', ['details', 'edit', 'createRecord']],
    ['COMPLETED', 'calendar', ['details', 'edit']],
    ['COMPLETED', 'detail', ['edit', 'receipt', 'message']],
    ['DECLINED', 'list', ['details', 'edit']],
    ['DECLINED', 'calendar', ['details', 'edit']],
    ['DECLINED', 'detail', ['edit', 'message']],
    ['NO_SHOW', 'list', ['details', 'edit']],
    ['NO_SHOW', 'calendar', ['details', 'edit']],
    ['NO_SHOW', 'detail', ['edit', 'message']],
    ['CANCELLED', 'list', ['details']],
    ['CANCELLED', 'calendar', ['details', 'edit']],
    ['CANCELLED', 'detail', ['message']],
    ['ON_HOLD', 'list', ['details', 'edit']],
    ['ON_HOLD', 'calendar', ['details', 'edit']],
    ['ON_HOLD', 'detail', ['edit', 'message']],
  ])('%s on the %s offers %j', (status, surface, actions) => {
    expect(appointmentActions(surface, { status })).toEqual(actions)
  })

  it('offers "create record" only while the completed visit has no record', () => {
    expect(offersAction('list', { status: 'COMPLETED', medicalRecordId: '' }, 'createRecord')).toBe(true)
    expect(offersAction('list', { status: 'COMPLETED', medicalRecordId: 'rec-1' }, 'createRecord')).toBe(false)
    expect(offersAction('detail', { status: 'COMPLETED', medicalRecordId: 'rec-1' }, 'receipt')).toBe(true)
  })
})
