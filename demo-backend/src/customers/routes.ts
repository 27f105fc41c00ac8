import { randomUUID } from 'node:crypto'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { effectiveTime, serviceLines } from '../appointments/model.ts'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord } from '../http/body.ts'
import { asQuery, optionalBoolean, optionalText, pageOf, pageRequest } from '../http/query.ts'
import { matchesSearch } from '../http/text.ts'
import type { SeedData } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import { issueClaimToken, redeemClaimToken } from './claimTokens.ts'
import { clinicCustomer, clinicPet } from './lookup.ts'
import type { StoredCustomer, StoredPet } from './model.ts'
import { parseNewCustomer, parseNewPet } from './validation.ts'

export interface CustomerRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

const DEFAULT_CUSTOMER_PAGE_SIZE = 10
const DEFAULT_HISTORY_PAGE_SIZE = 10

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
    return customerDetail(store.data, clinicCustomer(store.data, providerId, request.params.id))
  })

  // A walk-in customer without an app account; the owner claims the record later.
  app.post('/api/v1/provider/customers', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const input = parseNewCustomer(bodyRecord(request.body))
    const email = input.email.toLowerCase()
    const taken = store.data.customers.some(
      (customer) => customer.providerId === providerId && customer.email?.toLowerCase() === email,
    )
    if (taken) throw new HttpError(409, `Email ${input.email} đã thuộc về một khách hàng khác của phòng khám.`)
    const customer: StoredCustomer = {
      id: randomUUID(),
      providerId,
      ...input,
      avatarUrl: null,
      status: 'UNCLAIMED',
      note: null,
      lastSeenAt: null,
      winbackSentAt: null,
      monthlyReportSent: null,
      pets: [],
    }
    store.data.customers.push(customer)
    return reply.code(201).send(customerDetail(store.data, customer))
  })

  app.patch('/api/v1/provider/customers/:id', async (request: FastifyRequest<{ Params: { id: string } }>) => {
    const { providerId } = requireProvider(request, store, tokens)
    const customer = clinicCustomer(store.data, providerId, request.params.id)
    const body = bodyRecord(request.body)
    if (!('note' in body)) throw new HttpError(400, 'Thiếu trường note.')
    const { note } = body
    if (note !== null && typeof note !== 'string') throw new HttpError(400, 'Trường note phải là chuỗi.')
    customer.note = note === null || note === '' ? null : note
    return customerDetail(store.data, customer)
  })

  app.post('/api/v1/provider/customers/:id/pets', async (request: FastifyRequest<{ Params: { id: string } }>, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const customer = clinicCustomer(store.data, providerId, request.params.id)
    if (customer.status !== 'UNCLAIMED') {
      throw new HttpError(409, 'Khách hàng đã có tài khoản app — thú cưng do chủ nuôi tự cập nhật trong app.')
    }
    const input = parseNewPet(bodyRecord(request.body), store.now())
    const pet: StoredPet = { id: randomUUID(), ...input, healthStatus: 'STABLE', avatarUrl: null }
    customer.pets.push(pet)
    return reply.code(201).send({ ...petRecord(pet), history: [] })
  })

  app.post('/api/v1/provider/customers/:id/claim-token', async (request: FastifyRequest<{ Params: { id: string } }>, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const customer = clinicCustomer(store.data, providerId, request.params.id)
    const { token, expiresAt } = issueClaimToken(store.data.claimTokens, customer, store.now())
    return reply.code(201).send({ token, expiresAt })
  })

  app.get(
    '/api/v1/provider/pets/:petId/service-history',
    async (request: FastifyRequest<{ Params: { petId: string } }>) => {
      const { providerId } = requireProvider(request, store, tokens)
      const { pet } = clinicPet(store.data, providerId, request.params.petId)
      const page = pageRequest(asQuery(request.query), DEFAULT_HISTORY_PAGE_SIZE)
      const history = store.data.appointments
        .filter((appointment) => appointment.providerId === providerId && appointment.petId === pet.id)
        .map((appointment) => ({
          id: appointment.id,
          date: effectiveTime(appointment),
          type: serviceLines(appointment).map((line) => line.name).join(', ') || 'Khám tổng quát',
          status: appointment.status,
        }))
        .sort((a, b) => Date.parse(b.date) - Date.parse(a.date) || a.id.localeCompare(b.id))
      return pageOf(history, page)
    },
  )

  app.get('/api/v1/provider/pets', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return store.data.customers
      .filter((customer) => customer.providerId === providerId)
      .flatMap((customer) => customer.pets.map((pet) => ({ id: pet.id, name: pet.name, ownerName: customer.fullName })))
  })
}

export interface CustomerTestRoutesOptions {
  store: DemoStore
}

/** Test-only: what the owner's app does when it scans a claim code. */
export const customerTestRoutes: FastifyPluginAsync<CustomerTestRoutesOptions> = async (app, { store }) => {
  app.post('/__test__/claim-customer', async (request) => {
    const token = bodyRecord(request.body).token
    if (typeof token !== 'string' || token === '') throw new HttpError(400, 'Thiếu trường token.')
    const customer = redeemClaimToken(store.data.claimTokens, store.data.customers, token, store.now())
    return { id: customer.id, status: customer.status }
  })
}
