import { randomUUID } from 'node:crypto'
import multipart from '@fastify/multipart'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import type { StoredAppointment } from '../appointments/model.ts'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { clinicPet, findClinicPet } from '../customers/lookup.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord, optionalBodyInstant } from '../http/body.ts'
import { asQuery, optionalInstant, optionalText as queryText, pageOf, pageRequest } from '../http/query.ts'
import type { SeedData, SeedUser } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import { requireAuthor, visibleEntry, visibleHeads } from './access.ts'
import { existingLinesChanged, optionalText, parseMedications, parseSupplies } from './input.ts'
import { isWritableRecordType, type StoredRecordEntry } from './model.ts'
import { receivePicture } from './pictures.ts'
import { attachedVisitView, fileLinker, recordListItem, recordSummary, recordView } from './view.ts'

export interface RecordRoutesOptions {
  store: DemoStore
  tokens: TokenService
  /** Origin under which browsers reach this backend; photo addresses are linked with it. */
  publicBaseUrl: string
}

const DEFAULT_PAGE_SIZE = 10
const NOTE_FIELDS = ['subjective', 'objective', 'assessment', 'plan', 'careInstructions'] as const

type IdParams = FastifyRequest<{ Params: { id: string } }>
type PetParams = FastifyRequest<{ Params: { petId: string } }>

/** A save the tests asked to fail fails here, before anything changes. */
function failWhenAsked(data: SeedData): void {
  const status = data.faults.recordSaves.shift()
  if (status !== undefined) throw new HttpError(status, 'Máy chủ tạm thời không lưu được bệnh án, vui lòng thử lại.')
}

/** An appointment of the clinic for this pet that a visit may belong to. */
function appointmentForVisit(data: SeedData, providerId: string, petId: string, id: string, headId: string): StoredAppointment {
  const appointment = data.appointments.find((candidate) => candidate.id === id && candidate.providerId === providerId)
  if (appointment === undefined) throw new HttpError(400, `Không tìm thấy lịch hẹn ${id} của phòng khám (appointmentId).`)
  if (appointment.petId !== petId) throw new HttpError(400, 'Lịch hẹn này là của thú cưng khác (appointmentId).')
  if (appointment.medicalRecordId !== null && appointment.medicalRecordId !== headId) {
    throw new HttpError(409, 'Lịch hẹn này đã gắn với một bệnh án khác.')
  }
  return appointment
}

function vetNameFor(data: SeedData, author: SeedUser, appointment: StoredAppointment | undefined): string {
  const assigned = data.users.find((user) => user.id === appointment?.assignedStaffId)
  return (assigned ?? author).fullName
}

function readNotes(body: Record<string, unknown>) {
  return Object.fromEntries(NOTE_FIELDS.map((name) => [name, optionalText(body, name, 'Bệnh án')])) as Record<
    (typeof NOTE_FIELDS)[number],
    string | null
  >
}

export const recordRoutes: FastifyPluginAsync<RecordRoutesOptions> = async (app, { store, tokens, publicBaseUrl }) => {
  await app.register(multipart)
  const link = fileLinker(publicBaseUrl)

  app.get('/api/v1/provider/medical-records', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const query = asQuery(request.query)
    const from = optionalInstant(query, 'dateFrom')
    const to = optionalInstant(query, 'dateTo')
    const customerId = queryText(query, 'customerId')
    const petId = queryText(query, 'petId')
    const page = pageRequest(query, DEFAULT_PAGE_SIZE)
    const customer = store.data.customers.find((candidate) => candidate.id === customerId && candidate.providerId === providerId)
    const customerPets = new Set(customer?.pets.map((pet) => pet.id) ?? [])
    const matching = visibleHeads(store.data, providerId).filter((head) => {
      const time = Date.parse(head.visitDate)
      return (
        (from === undefined || time >= from) &&
        (to === undefined || time <= to) &&
        (customerId === undefined || customerPets.has(head.petId)) &&
        (petId === undefined || head.petId === petId)
      )
    })
    const { items, ...rest } = pageOf(matching, page)
    return { items: items.map((head) => recordListItem(store.data, head)), ...rest }
  })

  app.get('/api/v1/provider/medical-records/:id', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const { head } = visibleEntry(store.data, providerId, request.params.id)
    return recordView(store.data, head, link)
  })

  app.post('/api/v1/provider/medical-records', async (request, reply) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const body = bodyRecord(request.body)
    const petId = optionalText(body, 'petId', 'Bệnh án')
    if (petId === null) throw new HttpError(400, 'Vui lòng chọn thú cưng (petId).')
    const owner = findClinicPet(store.data, providerId, petId)
    if (owner === undefined) throw new HttpError(400, 'Thú cưng không thuộc khách hàng nào của phòng khám (petId).')

    const linkTo = optionalText(body, 'linkToRecordId', 'Bệnh án')
    let head: StoredRecordEntry | undefined
    if (linkTo !== null) {
      head = visibleEntry(store.data, providerId, linkTo).head
      if (head.petId !== petId) throw new HttpError(400, 'Hồ sơ cần gắn vào là của thú cưng khác (linkToRecordId).')
      requireAuthor(store.data, user, head)
    }
    const typeText = optionalText(body, 'type', 'Bệnh án')
    if (typeText === null && head === undefined) throw new HttpError(400, 'Vui lòng chọn loại khám (type).')
    if (typeText !== null && !isWritableRecordType(typeText)) throw new HttpError(400, `Loại khám không hợp lệ: "${typeText}".`)
    const title = optionalText(body, 'title', 'Bệnh án')
    if (title === null) throw new HttpError(400, 'Vui lòng nhập tiêu đề (title).')
    const visitDate = optionalBodyInstant(body, 'visitDate') ?? new Date(store.now()).toISOString()
    const weightKg = body.weightKg ?? null
    if (weightKg !== null && (typeof weightKg !== 'number' || !Number.isFinite(weightKg) || weightKg <= 0)) {
      throw new HttpError(400, 'Cân nặng phải là số lớn hơn 0 (weightKg).')
    }
    const id = randomUUID()
    const appointmentId = optionalText(body, 'appointmentId', 'Bệnh án')
    const appointment =
      appointmentId === null ? undefined : appointmentForVisit(store.data, providerId, petId, appointmentId, head?.id ?? id)
    const entry: StoredRecordEntry = {
      id,
      providerId,
      petId,
      headId: head?.id ?? null,
      withoutVisits: false,
      recordType: typeText ?? head?.recordType ?? 'OTHER',
      title,
      visitDate,
      appointmentId: appointment?.id ?? null,
      vetName: vetNameFor(store.data, user, appointment),
      weightKg,
      ...readNotes(body),
      medications: parseMedications(body.medications, visitDate),
      supplies: parseSupplies(body.supplies),
      attachments: [],
      lineChanges: [],
      createdAt: new Date(store.now()).toISOString(),
    }
    failWhenAsked(store.data)

    store.data.medicalRecords.push(entry)
    // A record written before visits existed keeps its notes as its first visit from now on.
    if (head !== undefined) head.withoutVisits = false
    if (appointment !== undefined) appointment.medicalRecordId = head?.id ?? entry.id
    if (weightKg !== null) owner.pet.weightKg = weightKg
    const answer = head === undefined ? recordView(store.data, entry, link) : attachedVisitView(store.data, head, entry, link)
    return reply.code(201).send(answer)
  })

  app.patch('/api/v1/provider/medical-records/:id', async (request: IdParams) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const { entry, head } = visibleEntry(store.data, providerId, request.params.id)
    requireAuthor(store.data, user, entry)
    const body = bodyRecord(request.body)

    const title = 'title' in body ? optionalText(body, 'title', 'Bệnh án') : entry.title
    if (title === null) throw new HttpError(400, 'Vui lòng nhập tiêu đề (title).')
    const visitDate = optionalBodyInstant(body, 'visitDate') ?? entry.visitDate
    const notes = Object.fromEntries(
      NOTE_FIELDS.map((name) => [name, name in body ? optionalText(body, name, 'Bệnh án') : entry[name]]),
    )
    const medications =
      'medications' in body
        ? parseMedications(body.medications, visitDate, new Set(entry.medications.map((line) => line.id)))
        : entry.medications
    const supplies = 'supplies' in body ? parseSupplies(body.supplies, new Set(entry.supplies.map((line) => line.id))) : entry.supplies
    const reason = optionalText(body, 'reason', 'Bệnh án')
    const appointmentId = optionalText(body, 'appointmentId', 'Bệnh án')
    let appointment: StoredAppointment | undefined
    if (appointmentId !== null && appointmentId !== entry.appointmentId) {
      if (entry.appointmentId !== null) throw new HttpError(409, 'Buổi khám này đã gắn với một lịch hẹn khác.')
      appointment = appointmentForVisit(store.data, providerId, entry.petId, appointmentId, head.id)
    }
    failWhenAsked(store.data)

    if (existingLinesChanged(entry, { medications, supplies }) && reason !== null) {
      entry.lineChanges.push({ at: new Date(store.now()).toISOString(), byUserId: user.id, reason })
    }
    Object.assign(entry, { title, visitDate, ...notes, medications, supplies })
    if (appointment !== undefined) {
      entry.appointmentId = appointment.id
      appointment.medicalRecordId = head.id
    }
    return recordView(store.data, head, link)
  })

  app.post('/api/v1/provider/medical-records/:id/attachments', async (request: IdParams, reply) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const { entry } = visibleEntry(store.data, providerId, request.params.id)
    requireAuthor(store.data, user, entry)
    const picture = await receivePicture(request)
    const id = randomUUID()
    store.data.uploads.push({ id, ...picture })
    const attachment = { id, fileUrl: `/files/medical-records/${id}`, contentType: picture.contentType }
    entry.attachments.push(attachment)
    return reply.code(201).send({ ...attachment, fileUrl: link(attachment.fileUrl), fileType: 'image' })
  })

  app.delete(
    '/api/v1/provider/medical-records/:id/attachments/:attachmentId',
    async (request: FastifyRequest<{ Params: { id: string; attachmentId: string } }>, reply) => {
      const { providerId, user } = requireProvider(request, store, tokens)
      const { entry } = visibleEntry(store.data, providerId, request.params.id)
      requireAuthor(store.data, user, entry)
      const index = entry.attachments.findIndex((attachment) => attachment.id === request.params.attachmentId)
      if (index < 0) throw new HttpError(404, 'Không tìm thấy ảnh trong buổi khám này.')
      entry.attachments.splice(index, 1)
      store.data.uploads = store.data.uploads.filter((upload) => upload.id !== request.params.attachmentId)
      return reply.code(204).send()
    },
  )

  app.get('/api/v1/provider/pets/:petId/medical-records', async (request: PetParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const { pet } = clinicPet(store.data, providerId, request.params.petId)
    return visibleHeads(store.data, providerId)
      .filter((head) => head.petId === pet.id)
      .map((head) => recordSummary(store.data, head))
  })

  app.get('/api/v1/provider/pets/:petId/medical-record-history', async (request: PetParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const { pet } = clinicPet(store.data, providerId, request.params.petId)
    const page = pageRequest(asQuery(request.query), DEFAULT_PAGE_SIZE)
    const heads = visibleHeads(store.data, providerId).filter((head) => head.petId === pet.id)
    const { items, ...rest } = pageOf(heads, page)
    return { items: items.map((head) => recordView(store.data, head, link)), ...rest }
  })

  // Photos are linked from <img> elements, which send no bearer token; their ids are unguessable.
  app.get('/files/medical-records/:id', async (request: IdParams, reply) => {
    const upload = store.data.uploads.find((candidate) => candidate.id === request.params.id)
    if (upload === undefined) throw new HttpError(404, 'Không tìm thấy ảnh.')
    return reply
      .type(upload.contentType)
      .header('x-content-type-options', 'nosniff')
      .header('cache-control', 'private, max-age=3600')
      .send(upload.bytes)
  })
}

export interface RecordTestRoutesOptions {
  store: DemoStore
}

/** Test-only: makes the coming record saves (create or update) fail, one per call. */
export const recordTestRoutes: FastifyPluginAsync<RecordTestRoutesOptions> = async (app, { store }) => {
  app.post('/__test__/fail-next-record-save', async (request) => {
    const { status = 500 } = bodyRecord(request.body)
    if (typeof status !== 'number' || !Number.isInteger(status) || status < 400 || status > 599) {
      throw new HttpError(400, 'status phải là mã lỗi HTTP từ 400 đến 599.')
    }
    store.data.faults.recordSaves.push(status)
    return { status: 'armed', pending: store.data.faults.recordSaves.length }
  })
}

