import { segment, useRepositoryCall, type RepositoryCall } from '@core'
import { providerServiceListSchema } from '../model'
import type { CustomServiceBody, ServiceConfigBody } from '../services/model/serviceForm'

const SERVICES = '/api/v1/provider/services'

/** The service endpoints; the list is read entry by entry, writes are done on a 2xx answer. */
export function createServiceRepository(call: RepositoryCall) {
  return {
    /** Every service the clinic may offer, each read as a `ProviderService`. */
    getProviderServices: () => call('GET', SERVICES, undefined, { schema: providerServiceListSchema }),
    upsertProviderService: (service: ServiceConfigBody) => call('PUT', SERVICES, service),
    setProviderServiceStatus: (id: string, isActive: boolean) => call('PATCH', `${SERVICES}/${segment(id)}/status`, { isActive }),
    deleteProviderService: async (id: string): Promise<void> => {
      await call('DELETE', `${SERVICES}/${segment(id)}`)
    },
    createCustomProviderService: (service: CustomServiceBody) => call('POST', `${SERVICES}/custom`, service),
    updateCustomProviderService: (id: string, service: CustomServiceBody) =>
      call('PUT', `${SERVICES}/custom/${segment(id)}`, service),
  }
}

export type ServiceRepository = ReturnType<typeof createServiceRepository>

export function useServiceRepository(): ServiceRepository {
  return createServiceRepository(useRepositoryCall())
}
