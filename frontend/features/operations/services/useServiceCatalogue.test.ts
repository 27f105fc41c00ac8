import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { ConfirmDialogService, SnackbarQueue } from '@ui'
import type { ServiceRepository } from '../api/serviceRepository'
import { customFormFor, type ProviderService } from './model'
import { useServiceCatalogue } from './useServiceCatalogue'

const bath: ProviderService = {
  serviceId: 'svc-bath',
  providerServiceId: 'ps-bath',
  name: 'Tắm sấy',
  description: null,
  category: 'GROOMING',
  price: 250000,
  priceType: 'FROM',
  durationMinutes: 60,
  commissionRate: 0.15,
  isActive: true,
  configured: true,
  custom: false,
}

function fakeRepository(overrides: Partial<ServiceRepository> = {}): ServiceRepository {
  return {
    getProviderServices: vi.fn(async () => [bath]),
    upsertProviderService: vi.fn(async () => ({})),
    setProviderServiceStatus: vi.fn(async () => ({})),
    deleteProviderService: vi.fn(async () => undefined),
    createCustomProviderService: vi.fn(async () => ({})),
    updateCustomProviderService: vi.fn(async () => ({})),
    ...overrides,
  }
}

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined)
})

afterEach(() => {
  vi.restoreAllMocks()
  SnackbarQueue.messages.value = []
})

describe('services screen state', () => {
  it('puts the switch back and says so when switching off fails', async () => {
    let answer: () => void = () => undefined
    const repository = fakeRepository({
      setProviderServiceStatus: vi.fn(() => new Promise<never>((_, reject) => (answer = () => reject(new Error('500'))))),
    })
    const catalogue = useServiceCatalogue({ repository })
    await catalogue.load()
    const switching = catalogue.setActive(bath, false)
    expect(catalogue.rows.value[0]?.isActive).toBe(false)
    answer()
    await switching
    expect(catalogue.rows.value[0]?.isActive).toBe(true)
    expect(SnackbarQueue.messages.value.map((entry) => entry.message)).toEqual(['Cập nhật trạng thái thất bại'])
  })

  it('does nothing for a service without configuration id', async () => {
    const repository = fakeRepository()
    await useServiceCatalogue({ repository }).setActive({ ...bath, providerServiceId: undefined }, false)
    expect(repository.setProviderServiceStatus).not.toHaveBeenCalled()
  })

  it('keeps the popup open on a failed save and shares one busy flag', async () => {
    const repository = fakeRepository({ createCustomProviderService: vi.fn(async () => Promise.reject(new Error('500'))) })
    const catalogue = useServiceCatalogue({ repository })
    const form = { ...customFormFor(null), name: 'Cắt móng', price: '50000', durationMinutes: '10', commissionPercent: '15' }
    const saving = catalogue.saveCustom(form, null)
    expect(catalogue.saving.value).toBe(true)
    expect(await catalogue.saveCustom(form, null)).toBe(false)
    expect(await saving).toBe(false)
    expect(repository.createCustomProviderService).toHaveBeenCalledTimes(1)
    expect(repository.createCustomProviderService).toHaveBeenCalledWith(expect.objectContaining({ commissionRate: 0.15 }))
    expect(SnackbarQueue.messages.value.at(-1)?.message).toBe('Lưu dịch vụ thất bại')
  })

  it('asks before removing a template configuration and reloads after', async () => {
    const repository = fakeRepository()
    const catalogue = useServiceCatalogue({ repository })
    catalogue.requestRemove(bath)
    expect(ConfirmDialogService.state.value.options).toMatchObject({
      title: 'Gỡ cấu hình dịch vụ',
      message: 'Bạn có chắc muốn gỡ cấu hình dịch vụ "Tắm sấy"? Dịch vụ mẫu vẫn có thể kích hoạt lại sau.',
      confirmText: 'Xóa',
      variant: 'danger',
    })
    await ConfirmDialogService.handleConfirm()
    expect(repository.deleteProviderService).toHaveBeenCalledWith('ps-bath')
    expect(repository.getProviderServices).toHaveBeenCalled()
    expect(SnackbarQueue.messages.value.at(-1)?.message).toBe('Đã gỡ cấu hình dịch vụ')
  })
})
