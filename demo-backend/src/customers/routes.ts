import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { asQuery, optionalBoolean, optionalText, pageOf, pageRequest } from '../http/query.ts'
import { matchesSearch } from '../http/text.ts'
import type { SeedData } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import type { StoredCustomer, StoredPet } from './model.ts'

export interface CustomerRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

const DEFAULT_CUSTOMER_PAGE_SIZE = 10

function petRecord(pet: StoredPet) {
  return { ...pet }
}

function visitsCount(data: SeedData, customer: StoredCustomer): number {
  return data.appointments.filter(
    (appointment) => appointment.providerId === customer.providerId && appointment.customerId === customer.id,
  ).length
}

function customerListItem(data: SeedData, customer: StoredCustomer) {
  return {
    id: customer.id,
    fullName: customer.fullName,
    phone: customer.phone,
    email: customer.email,
    avatarUrl: customer.avatarUrl,
    status: customer.status,
    petsCount: customer.pets.length,
    visitsCount: visitsCount(data, customer),
    pets: customer.pets.map(petRecord),
  }
}

function customerDetail(data: SeedData, customer: StoredCustomer) {
  const history = (pet: StoredPet) =>
    data.appointments
      .filter((appointment) => appointment.providerId === customer.providerId && appointment.petId === pet.id)
      .map((appointment) => ({ id: appointment.id, status: appointment.status, requestedAt: appointment.requestedAt }))
  return {
    ...customerListItem(data, customer),
    note: customer.note,
    lastSeenAt: customer.lastSeenAt,
    winbackSentAt: customer.winbackSentAt,
    monthlyReportSent: customer.monthlyReportSent,
    pets: customer.pets.map((pet) => ({ ...petRecord(pet), history: history(pet) })),
  }
}

export const customerRoutes: FastifyPluginAsync<CustomerRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/provider/customers', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const query = asQuery(request.query)
    const search = optionalText(query, 'search')
    const unclaimedOnly = optionalBoolean(query, 'unclaimedOnly')
    const page = pageRequest(query, DEFAULT_CUSTOMER_PAGE_SIZE)
    const matching = store.data.customers.filter(
      (customer) =>
        customer.providerId === providerId &&
        (unclaimedOnly === undefined || (customer.status === 'UNCLAIMED') === unclaimedOnly) &&
        (search === undefined || matchesSearch(search, [customer.fullName, customer.phone, customer.phone.replace(/\s/g, '')])),
    )
    const { items, ...rest } = pageOf(matching, page)
    return { items: items.map((customer) => customerListItem(store.data, customer)), ...rest }
  })

  app.get('/api/v1/provider/customers/:id', async (request: FastifyRequest<{ Params: { id: string } }>) => {
    const { providerId } = requireProvider(request, store, tokens)
    const customer = store.data.customers.find(
      (candidate) => candidate.id === request.params.id && candidate.providerId === providerId,
    )
    if (customer === undefined) throw new HttpError(404, 'Không tìm thấy khách hàng.')
    return customerDetail(store.data, customer)
  })

  app.get('/api/v1/provider/pets', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.customers
      .filter((customer) => customer.providerId === providerId)
      .flatMap((customer) => customer.pets.map((pet) => ({ id: pet.id, name: pet.name, ownerName: customer.fullName })))
  })
}
