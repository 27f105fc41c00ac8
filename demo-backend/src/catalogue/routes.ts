import { randomUUID } from 'node:crypto'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import { optionalBoolean } from '../http/bodyFields.ts'
import type { SeedData } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import type { CatalogueService, ProviderServiceConfig } from './model.ts'
import { parseConfiguredServiceId, parseCustomServiceFields, parseServiceTerms, type ServiceTerms } from './serviceBody.ts'
import { serviceRecord, type ServiceRecord } from './serviceRecord.ts'

export interface CatalogueRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

type IdRequest = FastifyRequest<{ Params: { id: string } }>

function visibleTo(service: CatalogueService, providerId: string): boolean {
  return service.ownerProviderId === null || service.ownerProviderId === providerId
}

function configOf(data: SeedData, providerId: string, serviceId: string): ProviderServiceConfig | undefined {
  return data.serviceConfigs.find((candidate) => candidate.providerId === providerId && candidate.serviceId === serviceId)
}

/** Writes the clinic's terms for a service, keeping the configuration id when one exists. */
function configure(data: SeedData, providerId: string, serviceId: string, terms: ServiceTerms): ProviderServiceConfig {
  const existing = configOf(data, providerId, serviceId)
  if (existing !== undefined) return Object.assign(existing, { ...terms, isActive: terms.isActive ?? existing.isActive })
  const config: ProviderServiceConfig = { providerServiceId: `ps-${randomUUID()}`, providerId, serviceId, ...terms, isActive: terms.isActive ?? true }
  data.serviceConfigs.push(config)
  return config
}

export const catalogueRoutes: FastifyPluginAsync<CatalogueRoutesOptions> = async (app, { store, tokens }) => {
  const recordOf = (providerId: string, service: CatalogueService): ServiceRecord =>
    serviceRecord(service, configOf(store.data, providerId, service.serviceId))

  function ownConfig(request: IdRequest): { config: ProviderServiceConfig; service: CatalogueService | undefined } {
    const { providerId } = requireProvider(request, store, tokens)
    const config = store.data.serviceConfigs.find(
      (candidate) => candidate.providerServiceId === request.params.id && candidate.providerId === providerId,
    )
    if (config === undefined) {
      throw new HttpError(404, 'Không tìm thấy cấu hình dịch vụ của phòng khám (có thể đã bị gỡ). Vui lòng tải lại danh sách.')
    }
    return { config, service: store.data.catalogue.find((candidate) => candidate.serviceId === config.serviceId) }
  }

  /** The shared templates and the clinic's own services, each with the clinic's configuration when it has one. */
  app.get('/api/v1/provider/services', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.catalogue.filter((service) => visibleTo(service, providerId)).map((service) => recordOf(providerId, service))
  })

  /** Activates a template (or re-prices any service of the clinic): price, price type, duration, commission, status. */
  app.put('/api/v1/provider/services', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const body = bodyRecord(request.body)
    const serviceId = parseConfiguredServiceId(body)
    const terms = parseServiceTerms(body)
    const service = store.data.catalogue.find((candidate) => candidate.serviceId === serviceId && visibleTo(candidate, providerId))
    if (service === undefined) throw new HttpError(404, `Không tìm thấy dịch vụ "${serviceId}".`)
    configure(store.data, providerId, serviceId, terms)
    return recordOf(providerId, service)
  })

  app.post('/api/v1/provider/services/custom', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const body = bodyRecord(request.body)
    const fields = parseCustomServiceFields(body)
    const terms = parseServiceTerms(body)
    const service: CatalogueService = { serviceId: `svc-custom-${randomUUID()}`, ownerProviderId: providerId, ...fields }
    store.data.catalogue.push(service)
    configure(store.data, providerId, service.serviceId, terms)
    return reply.code(201).send(recordOf(providerId, service))
  })

  app.put('/api/v1/provider/services/custom/:id', async (request: IdRequest) => {
    const { providerId } = requireProvider(request, store, tokens)
    const service = store.data.catalogue.find((candidate) => candidate.serviceId === request.params.id)
    if (service === undefined || !visibleTo(service, providerId)) {
      throw new HttpError(404, 'Không tìm thấy dịch vụ riêng của phòng khám (có thể đã bị xoá). Vui lòng tải lại danh sách.')
    }
    if (service.ownerProviderId === null) {
      throw new HttpError(400, `"${service.name}" là dịch vụ mẫu: chỉ cấu hình được giá, thời lượng và trạng thái, không sửa được tên hay nhóm.`)
    }
    const body = bodyRecord(request.body)
    const fields = parseCustomServiceFields(body)
    const terms = parseServiceTerms(body)
    Object.assign(service, fields)
    configure(store.data, providerId, service.serviceId, terms)
    return recordOf(providerId, service)
  })

  app.patch('/api/v1/provider/services/:id/status', async (request: IdRequest) => {
    const { config, service } = ownConfig(request)
    const isActive = optionalBoolean(bodyRecord(request.body), 'isActive')
    if (isActive === undefined) throw new HttpError(400, 'Thiếu trạng thái isActive (true hoặc false).')
    config.isActive = isActive
    return service === undefined ? { providerServiceId: config.providerServiceId, isActive } : recordOf(config.providerId, service)
  })

  /** A custom service disappears; a template only loses the clinic's configuration and may be activated again. */
  app.delete('/api/v1/provider/services/:id', async (request: IdRequest, reply) => {
    const { config, service } = ownConfig(request)
    store.data.serviceConfigs = store.data.serviceConfigs.filter((candidate) => candidate !== config)
    if (service !== undefined && service.ownerProviderId !== null) {
      store.data.catalogue = store.data.catalogue.filter((candidate) => candidate !== service)
    }
    return reply.code(204).send()
  })
}
