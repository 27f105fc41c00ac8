import { segment, useRepositoryCall, type RepositoryCall } from '@core'
import type { CustomServiceRecord, ServiceRecord } from './operationsRecords'
import { providerServiceListSchema, type ProviderService } from '../services/model/service'

const SERVICES = '/api/v1/provider/services'

export function createServiceRepository(call: RepositoryCall) {
  return {
    /** Every service the clinic may offer, each checked and read as a `ProviderService`. */
    getProviderServices: () => call<ProviderService[]>('GET', SERVICES, undefined, { schema: providerServiceListSchema }),
    upsertProviderService: (service: ServiceRecord) => call<ServiceRecord>('PUT', SERVICES, service),
    setProviderServiceStatus: (id: string, isActive: boolean) =>
      call<ServiceRecord>('PATCH', `${SERVICES}/${segment(id)}/status`, { isActive }),
    deleteProviderService: async (id: string): Promise<void> => {
      await call('DELETE', `${SERVICES}/${segment(id)}`)
    },
    createCustomProviderService: (service: CustomServiceRecord) =>
      call<ServiceRecord>('POST', `${SERVICES}/custom`, service),
    updateCustomProviderService: (id: string, service: CustomServiceRecord) =>
      call<ServiceRecord>('PUT', `${SERVICES}/custom/${segment(id)}`, service),
  }
}

export type ServiceRepository = ReturnType<typeof createServiceRepository>

export function useServiceRepository(): ServiceRepository {
  return createServiceRepository(useRepositoryCall())
}
