import { describe, expect, it } from 'vitest'
import { createApiFetcher, createRepositoryCall, isApiError, type ApiFetcher } from '@core'
import { createAuthRepository, createFakeBackend, createMemoryStorage, reply, type Responder } from '@core/testing'
import { createStaffRepository } from './admin/api/staffRepository'
import { createAppointmentRepository } from './appointments/api/appointmentRepository'
import { createCustomerRepository } from './customers/api/customerRepository'
import { createCareGuideRepository } from './engagement/api/careGuideRepository'
import { createDeviceTokenRepository } from './engagement/api/deviceTokenRepository'
import { createNotificationRepository } from './engagement/api/notificationRepository'
import { createInventoryRepository } from './operations/api/inventoryRepository'
import { createServiceRepository } from './operations/api/serviceRepository'
import { createMedicalRecordRepository } from './records/api/medicalRecordRepository'

/** Every area's repositories on one fetcher, as the screens get them. */
function createApi(fetcher: ApiFetcher) {
  const call = createRepositoryCall(fetcher)
  return {
    auth: createAuthRepository(call),
    appointment: createAppointmentRepository(call),
    customers: createCustomerRepository(call),
    records: createMedicalRecordRepository(call),
    services: createServiceRepository(call),
    deviceToken: createDeviceTokenRepository(call),
    notification: createNotificationRepository(call),
    careGuide: createCareGuideRepository(call),
    inventory: createInventoryRepository(call),
    staff: createStaffRepository(call),
  }
}
type Api = ReturnType<typeof createApi>

const BASE = 'https://api.clinic.test'
const serviceBody = { serviceId: 's', price: 0, priceType: 'FIXED', durationMinutes: 30, commissionRate: 0, isActive: true } as const

/** These cases look at the request only; an answer the stand-in does not shape for the call is fine. */
function ignoreAnswerShape(error: unknown): void {
  if (!isApiError(error) || error.invalidAnswer === undefined) throw error
}

function setup(responder: Responder = () => reply(200, {})) {
  const backend = createFakeBackend(responder)
  const fetcher = createApiFetcher({ baseUrl: BASE, storage: createMemoryStorage().storage, fetch: backend.fetch })
  return { backend, fetcher, api: createApi(fetcher) }
}

describe('repositories', () => {
  it.each<[string, (api: Api) => Promise<unknown>, string, string, unknown]>([
    ['auth.loginWithGoogle', (api) => api.auth.loginWithGoogle('g-token'), 'POST', '/api/v1/auth/google', { idToken: 'g-token' }],
    ['auth.previewStaffInvite', (api) => api.auth.previewStaffInvite('inv-1'), 'GET', '/api/v1/auth/staff-invites/inv-1', undefined],
    ['auth.logout', (api) => api.auth.logout('r-1'), 'POST', '/api/v1/auth/logout', { refreshToken: 'r-1', allDevices: false }],
    [
      'appointment.getAppointments',
      (api) => api.appointment.getAppointments({ status: 'PENDING', customerId: undefined, search: '', size: 1 }),
      'GET',
      '/api/v1/appointments?status=PENDING&search&size=1',
      undefined,
    ],
    ['appointment.assignStaff', (api) => api.appointment.assignStaff('a-1', null), 'PATCH', '/api/v1/appointments/a-1/assign-staff', { staffUserId: null }],
    ['appointment.markNoShow', (api) => api.appointment.markNoShow('a-1'), 'PATCH', '/api/v1/appointments/a-1/no-show', undefined],
    ['customers.getPetMedicalRecordHistory', (api) => api.customers.getPetMedicalRecordHistory('p-1'), 'GET', '/api/v1/provider/pets/p-1/medical-record-history?page=0&size=10', undefined],
    ['customers.getPetServiceHistory', (api) => api.customers.getPetServiceHistory('p-1', 2, 5), 'GET', '/api/v1/provider/pets/p-1/service-history?page=2&size=5', undefined],
    ['records.deleteMedicalRecordAttachment', (api) => api.records.deleteMedicalRecordAttachment('r-1', 'f-1'), 'DELETE', '/api/v1/provider/medical-records/r-1/attachments/f-1', undefined],
    ['services.upsertProviderService', (api) => api.services.upsertProviderService(serviceBody), 'PUT', '/api/v1/provider/services', serviceBody],
    ['deviceToken.register', (api) => api.deviceToken.register('fcm-1'), 'POST', '/api/v1/device-tokens', { token: 'fcm-1', platform: 'WEB' }],
    ['notification.list', (api) => api.notification.list(), 'GET', '/api/v1/notifications?unreadOnly=false', undefined],
    ['careGuide.setPublished', (api) => api.careGuide.setPublished('g-1', true), 'PATCH', '/api/v1/care-guides/g-1/publish', { published: true }],
    ['inventory.getUsagesForAppointment', (api) => api.inventory.getUsagesForAppointment('a-9'), 'GET', '/api/v1/inventory/usages?appointmentId=a-9', undefined],
    ['staff.updateStaffRole', (api) => api.staff.updateStaffRole('s-1', 'VET'), 'PATCH', '/api/v1/provider/staff/s-1/role', { staffRole: 'VET' }],
  ])('%s', async (_name, invoke, method, path, body) => {
    const { api, backend } = setup()
    await invoke(api).catch(ignoreAnswerShape)
    const sent = backend.requests[0]
    expect(sent?.method).toBe(method)
    expect(sent?.url).toBe(`${BASE}${path}`)
    expect(sent?.body === undefined ? undefined : JSON.parse(String(sent.body))).toEqual(body)
  })

  it('keeps an id inside its path segment', async () => {
    const { api, backend } = setup()
    await api.auth.previewStaffInvite('../../provider/staff')
    expect(backend.requests[0]?.url).toBe(`${BASE}/api/v1/auth/staff-invites/..%2F..%2Fprovider%2Fstaff`)
  })

  it('uploads a file as a form with the single part "file"', async () => {
    const { api, backend } = setup()
    const picture = new File(['jpeg'], 'avatar.jpg', { type: 'image/jpeg' })
    await api.auth.uploadAvatar(picture).catch(ignoreAnswerShape)
    const form = backend.requests[0]?.body
    expect(form).toBeInstanceOf(FormData)
    const parts = [...(form as FormData).entries()]
    expect(parts.map(([name]) => name)).toEqual(['file'])
    expect((parts[0]?.[1] as File).name).toBe('avatar.jpg')
  })

  it.each([
    [{ count: 4 }, 4],
    [{}, 0],
    [{ count: null }, 0],
  ])('unreadCount of %j is %i', async (answer, expected) => {
    const { api } = setup(() => reply(200, answer))
    await expect(api.notification.unreadCount()).resolves.toBe(expected)
  })

  it('resolves the methods that return nothing to undefined', async () => {
    const { api } = setup(() => reply(200, { id: 'x' }))
    await expect(api.careGuide.remove('g-1')).resolves.toBeUndefined()
    await expect(api.notification.markAllRead()).resolves.toBeUndefined()
  })
})

describe('call', () => {
  it.each([
    ['get', `${BASE}/api/v1/x?q=1`, undefined],
    ['GET', `${BASE}/api/v1/x?q=1`, undefined],
    ['POST', `${BASE}/api/v1/x`, '{"q":1}'],
  ] as const)('%s sends data where it belongs', async (method, url, body) => {
    const { fetcher, backend } = setup()
    await createRepositoryCall(fetcher)(method, '/api/v1/x', { q: 1 })
    expect(backend.requests[0]).toMatchObject({ url, body })
  })

  it('passes options on, so params make the query of a GET without data', async () => {
    const { fetcher, backend } = setup()
    await createRepositoryCall(fetcher)('GET', '/api/v1/x', undefined, { params: { page: 3 }, headers: { 'X-Trace': 't' } })
    expect(backend.requests[0]?.url).toBe(`${BASE}/api/v1/x?page=3`)
    expect(backend.requests[0]?.headers.get('X-Trace')).toBe('t')
  })
})
