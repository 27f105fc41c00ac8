import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord, optionalBodyInstant, optionalString } from '../http/body.ts'
import { asQuery, pageOf } from '../http/query.ts'
import { applyUsage, planUsage, type UsedItem } from '../inventory/stock.ts'
import { publishAppointmentChange, type TopicPublisher } from '../live/topics.ts'
import type { DemoStore } from '../store.ts'
import { bookAppointment, editAppointment } from './booking.ts'
import { filterAppointments, parseAppointmentQuery } from './listQuery.ts'
import { effectiveTime, type StoredAppointment } from './model.ts'
import { receiptOf } from './receipt.ts'
import { nextStatus, type AppointmentAction } from './transitions.ts'
import { appointmentRecord } from './view.ts'

export interface AppointmentRoutesOptions {
  store: DemoStore
  tokens: TokenService
  publisher: TopicPublisher
  publicBaseUrl: string
}

type IdRequest = FastifyRequest<{ Params: { id: string } }>

function parseUsedItems(body: Record<string, unknown>): UsedItem[] {
  const items = body.items
  if (items === undefined || items === null) return []
  if (!Array.isArray(items)) throw new HttpError(400, 'Trường items phải là danh sách vật tư đã dùng.')
  return items.map((entry: unknown, index) => {
    const line = typeof entry === 'object' && entry !== null ? (entry as Record<string, unknown>) : {}
    const { inventoryItemId, quantity } = line
    if (typeof inventoryItemId !== 'string' || inventoryItemId === '') {
      throw new HttpError(400, `Dòng vật tư thứ ${index + 1} thiếu inventoryItemId.`)
    }
    if (typeof quantity !== 'number' || !Number.isFinite(quantity) || quantity <= 0) {
      throw new HttpError(400, `Số lượng của dòng vật tư thứ ${index + 1} phải là số lớn hơn 0.`)
    }
    return { inventoryItemId, quantity }
  })
}

export const appointmentRoutes: FastifyPluginAsync<AppointmentRoutesOptions> = async (app, { store, tokens, publisher, publicBaseUrl }) => {
  const record = (appointment: StoredAppointment) => appointmentRecord(store.data, appointment, publicBaseUrl)

  function ownAppointment(request: IdRequest): { appointment: StoredAppointment; providerId: string } {
    const { providerId } = requireProvider(request, store, tokens)
    const appointment = store.data.appointments.find(
      (candidate) => candidate.id === request.params.id && candidate.providerId === providerId,
    )
    if (appointment === undefined) throw new HttpError(404, 'Không tìm thấy lịch hẹn.')
    return { appointment, providerId }
  }

  function transition(appointment: StoredAppointment, action: AppointmentAction): void {
    const next = nextStatus(action, appointment.status)
    if (!next.ok) throw new HttpError(409, next.message)
    appointment.status = next.status
  }

  function announce(providerId: string, appointment: StoredAppointment, change: string): void {
    publishAppointmentChange(publisher, providerId, { appointmentId: appointment.id, status: appointment.status, change })
  }

  app.get('/api/v1/appointments', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const { filter, page } = parseAppointmentQuery(asQuery(request.query))
    const matching = filterAppointments(store.data, providerId, filter)
    const { items, ...rest } = pageOf(matching, page)
    return { items: items.map((appointment) => record(appointment)), ...rest }
  })

  app.post('/api/v1/appointments', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const appointment = bookAppointment(store.data, providerId, request.body, store.now())
    announce(providerId, appointment, 'CREATED')
    return reply.code(201).send(record(appointment))
  })

  app.patch('/api/v1/appointments/:id', async (request: IdRequest) => {
    const { appointment, providerId } = ownAppointment(request)
    const { staffRole } = requireProvider(request, store, tokens)
    editAppointment(store.data, appointment, staffRole, request.body, store.now())
    announce(providerId, appointment, 'UPDATED')
    return record(appointment)
  })

  app.get('/api/v1/appointments/:id', async (request: IdRequest) => record(ownAppointment(request).appointment))

  app.get('/api/v1/appointments/:id/receipt', async (request: IdRequest) => {
    const { appointment, providerId } = ownAppointment(request)
    if (appointment.status !== 'COMPLETED') {
      throw new HttpError(409, 'Chỉ xuất biên nhận cho lịch hẹn đã hoàn thành.')
    }
    return receiptOf(store.data, providerId, appointment)
  })

  app.patch('/api/v1/appointments/:id/confirm', async (request: IdRequest) => {
    const { appointment, providerId } = ownAppointment(request)
    const confirmedAt = optionalBodyInstant(bodyRecord(request.body), 'confirmedAt')
    transition(appointment, 'confirm')
    appointment.confirmedAt = confirmedAt ?? effectiveTime(appointment)
    announce(providerId, appointment, 'CONFIRMED')
    return record(appointment)
  })

  for (const [action, path] of [['decline', 'decline'], ['cancel', 'cancel']] as const) {
    app.patch(`/api/v1/appointments/:id/${path}`, async (request: IdRequest) => {
      const { appointment, providerId } = ownAppointment(request)
      const reason = optionalString(bodyRecord(request.body), 'reason')?.trim() ?? ''
      transition(appointment, action)
      appointment.statusReason = reason
      announce(providerId, appointment, appointment.status)
      return record(appointment)
    })
  }

  app.patch('/api/v1/appointments/:id/no-show', async (request: IdRequest) => {
    const { appointment, providerId } = ownAppointment(request)
    transition(appointment, 'no-show')
    announce(providerId, appointment, 'NO_SHOW')
    return record(appointment)
  })

  app.patch('/api/v1/appointments/:id/complete', async (request: IdRequest) => {
    const { appointment, providerId } = ownAppointment(request)
    const used = parseUsedItems(bodyRecord(request.body))
    const now = store.now()
    // Status first, then stock: a refusal of either changes nothing.
    const next = nextStatus('complete', appointment.status)
    if (!next.ok) throw new HttpError(409, next.message)
    const plan = planUsage(store.data, providerId, used, now)
    applyUsage(store.data, providerId, appointment.id, plan, now)
    appointment.status = next.status
    appointment.completedAt = new Date(now).toISOString()
    announce(providerId, appointment, 'COMPLETED')
    return record(appointment)
  })

  app.patch('/api/v1/appointments/:id/assign-staff', async (request: IdRequest) => {
    const { appointment, providerId } = ownAppointment(request)
    const body = bodyRecord(request.body)
    if (!('staffUserId' in body)) throw new HttpError(400, 'Thiếu staffUserId (mã nhân viên, hoặc null để bỏ phân công).')
    const staffUserId = optionalString(body, 'staffUserId') ?? null
    if (staffUserId !== null) {
      const member = store.data.memberships.some(
        (membership) => membership.providerId === providerId && membership.userId === staffUserId,
      )
      if (!member) throw new HttpError(400, 'Nhân viên được chọn không thuộc phòng khám này.')
    }
    appointment.assignedStaffId = staffUserId
    announce(providerId, appointment, 'STAFF_ASSIGNED')
    return record(appointment)
  })
}
