import { computed, ref, shallowRef } from 'vue'
import { ConfirmDialogService, SnackbarQueue } from '@ui'
import { useServiceRepository, type ServiceRepository } from '../api/serviceRepository'
import {
  ALL_CATEGORIES,
  categoryChips,
  configBody,
  customServiceBody,
  visibleServices,
  type CustomServiceForm,
  type ProviderService,
  type ServiceConfigForm,
  type ServiceStatusTab,
} from './model'

export interface ServiceCatalogueOptions {
  /** @default the application's service repository */
  repository?: ServiceRepository
}

/**
 * State and backend calls of the services screen: the list with its two filters, switching a
 * service on or off, removing it and saving the two popups (which share one busy flag).
 */
export function useServiceCatalogue(options: ServiceCatalogueOptions = {}) {
  const repository = options.repository ?? useServiceRepository()

  const services = shallowRef<ProviderService[]>([])
  const loading = ref(false)
  const saving = ref(false)
  const statusTab = ref<ServiceStatusTab>('all')
  const category = ref<string>(ALL_CATEGORIES)

  const rows = computed(() => visibleServices(services.value, statusTab.value, category.value))
  const chips = computed(() => categoryChips(services.value))

  async function load(): Promise<void> {
    loading.value = true
    try {
      services.value = await repository.getProviderServices()
      if (!chips.value.some((chip) => chip.value === category.value)) category.value = ALL_CATEGORIES
    } catch (error) {
      console.error('Load services failed:', error)
      SnackbarQueue.error('Không thể tải danh sách dịch vụ')
    } finally {
      loading.value = false
    }
  }

  function replace(serviceId: string, change: Partial<ProviderService>): void {
    services.value = services.value.map((entry) => (entry.serviceId === serviceId ? { ...entry, ...change } : entry))
  }

  /** The switch moves at once; a refusal puts it back. */
  async function setActive(service: ProviderService, isActive: boolean): Promise<void> {
    const id = service.providerServiceId
    if (id === undefined) return
    const before = service.isActive
    replace(service.serviceId, { isActive })
    try {
      await repository.setProviderServiceStatus(id, isActive)
    } catch (error) {
      console.error('Set service status failed:', error)
      replace(service.serviceId, { isActive: before })
      SnackbarQueue.error('Cập nhật trạng thái thất bại')
      return
    }
    SnackbarQueue.success(isActive ? 'Đã bật dịch vụ' : 'Đã tắt dịch vụ')
    await load()
  }

  function requestRemove(service: ProviderService): void {
    const id = service.providerServiceId
    if (id === undefined) return
    const custom = service.custom
    ConfirmDialogService.confirmAction(
      {
        title: custom ? 'Xóa dịch vụ' : 'Gỡ cấu hình dịch vụ',
        message: custom
          ? `Bạn có chắc muốn xóa hẳn dịch vụ "${service.name}"?`
          : `Bạn có chắc muốn gỡ cấu hình dịch vụ "${service.name}"? Dịch vụ mẫu vẫn có thể kích hoạt lại sau.`,
        confirmText: 'Xóa',
        variant: 'danger',
      },
      async () => {
        try {
          await repository.deleteProviderService(id)
        } catch (error) {
          console.error('Delete service failed:', error)
          SnackbarQueue.error('Xóa dịch vụ thất bại')
          await load()
          return
        }
        SnackbarQueue.success(custom ? 'Đã xóa dịch vụ' : 'Đã gỡ cấu hình dịch vụ')
        await load()
      },
    )
  }

  /** Runs one save of a popup; true when it succeeded (the popup then closes). */
  async function save(write: () => Promise<unknown>, success: string, failure: string): Promise<boolean> {
    if (saving.value) return false
    saving.value = true
    try {
      await write()
    } catch (error) {
      console.error('Save service failed:', error)
      SnackbarQueue.error(failure)
      return false
    } finally {
      saving.value = false
    }
    SnackbarQueue.success(success)
    await load()
    return true
  }

  const saveConfig = (form: ServiceConfigForm): Promise<boolean> =>
    save(() => repository.upsertProviderService(configBody(form)), 'Lưu cấu hình dịch vụ thành công', 'Lưu cấu hình dịch vụ thất bại')

  const saveCustom = (form: CustomServiceForm, editing: ProviderService | null): Promise<boolean> =>
    editing === null
      ? save(() => repository.createCustomProviderService(customServiceBody(form)), 'Thêm dịch vụ thành công', 'Lưu dịch vụ thất bại')
      : save(
          () => repository.updateCustomProviderService(editing.serviceId, customServiceBody(form)),
          'Cập nhật dịch vụ thành công',
          'Lưu dịch vụ thất bại',
        )

  return { services, rows, chips, loading, saving, statusTab, category, load, setActive, requestRemove, saveConfig, saveCustom }
}

export type ServiceCatalogue = ReturnType<typeof useServiceCatalogue>
