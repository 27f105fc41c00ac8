import { describe, expect, it } from 'vitest'
import { createApiFetcher, createRepositoryCall, isApiError } from '@core'
import { createFakeBackend, createMemoryStorage, reply } from '@core/testing'
import { createAppointmentRepository, type AppointmentRepository } from './appointmentRepository'

const record = { id: 'a1', status: 'PENDING', requestedAt: '2025-01-06T09:00:00' }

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
  it('hands over a page with the envelope gaps filled', async () => {
    await expect(repositoryAnswering({ items: [record] }).getAppointments()).resolves.toEqual({
      items: [expect.objectContaining({ id: 'a1' })],
      totalElements: 0,
    })
  })

  it.each([
    ['a page with an unreadable item', (repository: AppointmentRepository) => repository.getAppointments(), { items: [record, { id: 'x' }] }],
    ['a record without its requested time', (repository: AppointmentRepository) => repository.getAppointmentDetails('a1'), { id: 'a1', status: 'PENDING' }],
    ['a staff assignment answered with no record', (repository: AppointmentRepository) => repository.assignStaff('a1', 's1'), 'ok'],
    ['a receipt without its total', (repository: AppointmentRepository) => repository.getReceipt('a1'), { appointmentId: 'a1' }],
  ])('refuses %s as an unexpected answer', async (_name, invoke, body) => {
    const error = await failure(invoke(repositoryAnswering(body)))
    expect(isApiError(error) && error.invalidAnswer).toBeTruthy()
  })
})
