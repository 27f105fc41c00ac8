import { SERVICE_CATEGORIES, serviceCategoryLabel, sortServices, type ProviderService } from '../../model/service'

export type ServiceStatusTab = 'all' | 'active' | 'inactive' | 'unconfigured'

export const SERVICE_STATUS_TABS: { value: ServiceStatusTab; label: string }[] = [
  { value: 'all', label: 'Tất cả' },
  { value: 'active', label: 'Đang bật' },
  { value: 'inactive', label: 'Đang tắt' },
  { value: 'unconfigured', label: 'Chưa cấu hình' },
]

/** The chip that keeps every category. */
export const ALL_CATEGORIES = ''

function keptByStatus(service: ProviderService, tab: ServiceStatusTab): boolean {
  switch (tab) {
    case 'active':
      return service.configured && service.isActive
    case 'inactive':
      return service.configured && !service.isActive
    case 'unconfigured':
      return !service.configured
    case 'all':
      return true
  }
}

/** The table's rows: the services of the tab and the category chip, in display order. */
export function visibleServices(services: readonly ProviderService[], tab: ServiceStatusTab, category: string): ProviderService[] {
  return sortServices(
    services.filter((service) => keptByStatus(service, tab) && (category === ALL_CATEGORIES || service.category === category)),
  )
}

/** "Tất cả nhóm" and one chip per category present among the services: known ones in their order, others after. */
export function categoryChips(services: readonly ProviderService[]): { value: string; label: string }[] {
  const present = new Set(services.map((service) => service.category))
  const known: string[] = SERVICE_CATEGORIES.filter((category) => present.has(category))
  const others = [...present].filter((category) => !known.includes(category))
  return [{ value: ALL_CATEGORIES, label: 'Tất cả nhóm' }, ...[...known, ...others].map((value) => ({ value, label: serviceCategoryLabel(value) }))]
}
