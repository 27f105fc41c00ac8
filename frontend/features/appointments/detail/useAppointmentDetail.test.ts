import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ApiError } from '@core'
import { ConfirmDialogService, SnackbarQueue } from '@ui'
import type { Appointment } from '../model'
import { useAppointmentDetail } from './useAppointmentDetail'
import type { AppointmentDetailApi } from './useAppointmentDetailApi'

const confirmed: Appointment = {
  id: 'appt-1',
  status: 'CONFIRMED',
  requestedAt: '2025-01-07T16:00:00',
  confirmedAt: '2025-01-08T09:00:00',
  customer: { id: 'cust-1', fullName: 'Phạm Minh Khoa' },
  pet: { id: 'pet-1', name: 'Lu' },
}

function refusal(message: string): ApiError {
  return new ApiError({ method: 'PATCH', url: '/api/v1/appointments/appt-1/x', status: 409, statusText: 'Conflict', data: { message } })
}

function fakeApi(overrides: Partial<AppointmentDetailApi> = {}): AppointmentDetailApi {
  return {
    getAppointment: vi.fn(async () => confirmed),
    getPetDetails: vi.fn(async () => undefined),
    getPetMedicalRecords: vi.fn(async () => []),
    getServices: vi.fn(async () => []),
    listStaff: vi.fn(async () => []),
    getUsages: vi.fn(async () => []),
    getInventoryItems: vi.fn(async () => []),
    assignStaff: vi.fn(async () => confirmed),
    confirm: vi.fn(async () => undefined),
    decline: vi.fn(async () => undefined),
    cancel: vi.fn(async () => undefined),
    markNoShow: vi.fn(async () => undefined),
    complete: vi.fn(async () => undefined),
    ...overrides,
  }
}

async function loaded(api: AppointmentDetailApi, navigate = vi.fn()) {
  const detail = useAppointmentDetail('appt-1', { api, navigate })
  await detail.start()
  return { detail, navigate }
}

describe('appointment detail', () => {
  let snackbars: { success: ReturnType<typeof vi.spyOn>; error: ReturnType<typeof vi.spyOn> }
  beforeEach(() => {
    snackbars = { success: vi.spyOn(SnackbarQueue, 'success'), error: vi.spyOn(SnackbarQueue, 'error') }
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
  })
  afterEach(() => {
    vi.restoreAllMocks()
  })

  it('an appointment that cannot be loaded leaves the not-found state', async () => {
    const api = fakeApi({ getAppointment: vi.fn(async () => Promise.reject(new Error('404'))) })
    const { detail } = await loaded(api)
    expect(detail.appointment.value).toBeNull()
    expect(detail.loading.value).toBe(false)
    expect(snackbars.error).toHaveBeenCalledWith('Không thể tải chi tiết lịch hẹn')
    expect(api.getPetMedicalRecords).not.toHaveBeenCalled()
  })

  it('pet details and records that fail to load leave their fallbacks', async () => {
    const api = fakeApi({
      getPetDetails: vi.fn(async () => Promise.reject(new Error('500'))),
      getPetMedicalRecords: vi.fn(async () => Promise.reject(new Error('500'))),
    })
    const { detail } = await loaded(api)
    expect(detail.appointment.value).toEqual(confirmed)
    expect(detail.pet.value).toBeUndefined()
    expect(detail.records.value).toEqual([])
    expect(snackbars.error).not.toHaveBeenCalled()
  })

  it('confirming passes the effective time back and reloads', async () => {
    const api = fakeApi()
    const { detail } = await loaded(api)
    detail.requestConfirm()
    expect(ConfirmDialogService.state.value.options.message).toBe('Bạn có chắc muốn xác nhận lịch hẹn cho bé Lu?')
    await ConfirmDialogService.handleConfirm()
    expect(api.confirm).toHaveBeenCalledWith(confirmed)
    expect(snackbars.success).toHaveBeenCalledWith('Đã xác nhận lịch hẹn cho bé Lu')
    expect(api.getAppointment).toHaveBeenCalledTimes(2)
  })

  it('a refused completion keeps the popup open and shows why', async () => {
    const api = fakeApi({ complete: vi.fn(async () => Promise.reject(refusal('Không đủ tồn kho "Amoxicillin"'))) })
    const { detail } = await loaded(api)
    detail.openCompletion(false)
    await detail.submitCompletion([{ inventoryItemId: 'item-1', quantity: 500 }])
    expect(detail.completion.open).toBe(true)
    expect(detail.completion.busy).toBe(false)
    expect(snackbars.error).toHaveBeenCalledWith('Không đủ tồn kho "Amoxicillin" — [PATCH] "/api/v1/appointments/appt-1/x": 409 Conflict')
    expect(api.getAppointment).toHaveBeenCalledTimes(1)
  })

  it('completing and adding a record goes to the new record of this visit', async () => {
    const api = fakeApi()
    const { detail, navigate } = await loaded(api)
    detail.openCompletion(true)
    await detail.submitCompletion([])
    expect(api.complete).toHaveBeenCalledWith('appt-1', [])
    expect(detail.completion.open).toBe(false)
    expect(navigate).toHaveBeenCalledWith({
      path: '/records/new',
      query: { customerId: 'cust-1', petId: 'pet-1', appointmentId: 'appt-1' },
    })
    expect(snackbars.success).toHaveBeenCalledWith('Đã hoàn thành lịch hẹn cho bé Lu')
  })

  it.each([
    ['decline', 'Đã từ chối lịch hẹn của bé Lu'],
    ['cancel', 'Đã huỷ lịch hẹn của bé Lu'],
  ] as const)('%s sends the trimmed reason, closes and reloads', async (kind, success) => {
    const api = fakeApi()
    const { detail } = await loaded(api)
    detail.openReason(kind)
    detail.reason.text = '  Bác sĩ bận  '
    await detail.submitReason()
    expect(api[kind]).toHaveBeenCalledWith('appt-1', 'Bác sĩ bận')
    expect(detail.reason.open).toBe(false)
    expect(snackbars.success).toHaveBeenCalledWith(success)
    expect(api.getAppointment).toHaveBeenCalledTimes(2)
  })

  it('a failed decline keeps the popup with the reason typed', async () => {
    const api = fakeApi({ decline: vi.fn(async () => Promise.reject(new Error(''))) })
    const { detail } = await loaded(api)
    detail.openReason('decline')
    detail.reason.text = 'Kín lịch'
    await detail.submitReason()
    expect(detail.reason.open).toBe(true)
    expect(detail.reason.text).toBe('Kín lịch')
    expect(snackbars.error).toHaveBeenCalledWith('Có lỗi xảy ra, vui lòng thử lại')
  })

  it('opening a reason popup again starts with an empty reason', async () => {
    const { detail } = await loaded(fakeApi())
    detail.openReason('cancel')
    detail.reason.text = 'old'
    detail.reason.open = false
    detail.openReason('decline')
    expect(detail.reason.text).toBe('')
  })
})
