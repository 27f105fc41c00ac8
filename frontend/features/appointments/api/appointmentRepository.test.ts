import { describe, expect, it } from 'vitest'
import { createApiFetcher, createRepositoryCall, isApiError } from '@core'
import { createFakeBackend, createMemoryStorage, reply } from '@core/testing'
import { createAppointmentRepository, type AppointmentRepository } from './appointmentRepository'

const record = { id: 'a1', status: 'PENDING', requestedAt: '2025-01-06T09:00:00' }
const at = '2025-01-06T09:00:00.000Z'
const booking = { customerId: 'c1', petId: 'p1', serviceIds: ['s1'], requestedAt: at, confirmedAt: at, providerNote: '' }
const changes = { status: 'CONFIRMED', serviceIds: ['s1'], requestedAt: at, confirmedAt: at, providerNote: '' }

function repositoryAnswering(body: unknown): AppointmentRepository {
  const backend = createFakeBackend(() => reply(200, body))
  const fetcher = createApiFetcher({ baseUrl: 'https://api.clinic.test', storage: createMemoryStorage().storage, fetch: backend.fetch })
  return createAppointmentRepository(createRepositoryCall(fetcher))
}

async function failure(promise: Promise<unknown>): Promise<unknown> {
  return promise.then(
    () => undefined,
    (error: unknown) => error,
  )
}

describe('appointment repository answers', () => {
  it('hands over a page with the envelope gaps filled: no total counts the items', async () => {
    await expect(repositoryAnswering({ items: [record] }).getAppointments()).resolves.toEqual({
      items: [expect.objectContaining({ id: 'a1' })],
      totalElements: 1,
      unreadable: 0,
    })
  })

  it('leaves out and counts an unreadable item of a page, keeping the others', async () => {
    const page = await repositoryAnswering({ items: [record, { id: 'x' }], totalElements: 2 }).getAppointments()
    expect(page).toEqual({ items: [expect.objectContaining({ id: 'a1' })], totalElements: 2, unreadable: 1 })
  })

  it.each([
    ['a booking', (repository: AppointmentRepository) => repository.createManualAppointment(booking)],
    ['an edit', (repository: AppointmentRepository) => repository.updateAppointment('a1', changes)],
    ['a staff assignment', (repository: AppointmentRepository) => repository.assignStaff('a1', 's1')],
  ])('counts %s answered with a body that is not an appointment as done', async (_name, invoke) => {
    for (const body of [{}, 'ok', null]) await expect(invoke(repositoryAnswering(body))).resolves.toBeUndefined()
    await expect(invoke(repositoryAnswering(record))).resolves.toEqual(expect.objectContaining({ id: 'a1' }))
  })

  it.each([
    ['a page that is not an envelope', (repository: AppointmentRepository) => repository.getAppointments(), 'ok'],
    ['a record without its requested time', (repository: AppointmentRepository) => repository.getAppointmentDetails('a1'), { id: 'a1', status: 'PENDING' }],
    ['a receipt without its total', (repository: AppointmentRepository) => repository.getReceipt('a1'), { appointmentId: 'a1' }],
  ])('refuses %s as an unexpected answer', async (_name, invoke, body) => {
    const error = await failure(invoke(repositoryAnswering(body)))
    expect(isApiError(error) && error.invalidAnswer).toBeTruthy()
  })
})
