import { afterEach, beforeEach, describe, expect, it } from 'vitest'
import { appointmentIdOf } from '../seed/appointments.ts'
import type { DemoServer } from '../server.ts'
import { AN_BINH, clinicHeaders, MAI_SPA, OWNER, PINNED_NOW, RECEPTIONIST, signIn, startDemo, VET } from '../testing/demoSession.ts'
import { multipartBody, ONE_PIXEL_PNG } from '../testing/multipart.ts'
import { MAX_PHOTO_BYTES } from './pictures.ts'

let server: DemoServer
let headers: Record<string, string>

beforeEach(async () => {
  server = await startDemo()
  headers = clinicHeaders(await signIn(server.app, VET))
})

afterEach(async () => {
  await server.app.close()
})

interface Visit {
  id: string
  visitDate: string
  title: string
  appointmentId: string | null
  medications: { id: string; name: string; startDate: string | null; endDate: string | null; unitPrice: number | null }[]
  supplies: { id: string; itemName: string; category: string }[]
  attachments: { id: string; fileUrl: string }[]
}
interface MedicalRecord extends Omit<Visit, 'medications' | 'supplies'> {
  recordType: string
  providerId: string
  petName: string
  customerName: string
  subjective: string | null
  visits: Visit[]
}
interface Page {
  items: MedicalRecord[]
  totalElements: number
}

function dayStart(days: number): string {
  const now = new Date(PINNED_NOW)
  return new Date(now.getFullYear(), now.getMonth(), now.getDate() + days).toISOString()
}
const dayEnd = (days: number) => new Date(Date.parse(dayStart(days + 1)) - 1).toISOString()

async function call(method: 'GET' | 'POST' | 'PATCH' | 'DELETE', url: string, payload?: object, as = headers) {
  return server.app.inject({ method, url, headers: as, ...(payload === undefined ? {} : { payload }) })
}

async function list(query: Record<string, string | number>): Promise<Page> {
  const search = new URLSearchParams(Object.entries(query).map(([key, value]) => [key, String(value)]))
  const response = await call('GET', `/api/v1/provider/medical-records?${search.toString()}`)
  expect(response.statusCode, response.body).toBe(200)
  return response.json() as Page
}

async function record(id: string): Promise<MedicalRecord> {
  const response = await call('GET', `/api/v1/provider/medical-records/${id}`)
  expect(response.statusCode, response.body).toBe(200)
  return response.json() as MedicalRecord
}

describe('sample records', () => {
  it('link every visit to an appointment of the same pet that names the record as its own', () => {
    const { appointments, medicalRecords } = server.store.data
    for (const entry of medicalRecords.filter((candidate) => candidate.appointmentId !== null)) {
      const appointment = appointments.find((candidate) => candidate.id === entry.appointmentId)
      expect(appointment?.petId, entry.id).toBe(entry.petId)
      expect(appointment?.medicalRecordId, entry.id).toBe(entry.headId ?? entry.id)
    }
    for (const appointment of appointments.filter((candidate) => candidate.medicalRecordId !== null)) {
      const head = medicalRecords.find((candidate) => candidate.id === appointment.medicalRecordId)
      expect(head?.petId, appointment.id).toBe(appointment.petId)
    }
  })

  it('read with visits oldest first, every photo of the record and absolute photo addresses', async () => {
    const earCase = await record('rec-ab-004')
    expect(earCase.visits.map((visit) => visit.title)).toEqual(['Viêm tai ngoài do nấm', 'Tái khám tai lần 1', 'Tái khám tai lần 2'])
    expect(earCase.visits[0]?.id).toBe('rec-ab-004')
    expect(earCase.attachments).toHaveLength(3)
    expect(earCase.attachments[0]?.fileUrl).toMatch(/^http:\/\/127\.0\.0\.1:8787\/files\/attachments\/.+\.svg$/)
    const course = earCase.visits[0]?.medications[0]
    expect(Date.parse(course?.endDate ?? '') - Date.parse(course?.startDate ?? '')).toBe(10 * 86_400_000)
  })

  it('keep an older record without visits readable from its own notes', async () => {
    const older = await record('rec-ab-005')
    expect(older).toMatchObject({ recordType: 'TEST', visits: [], subjective: 'Khám sức khoẻ định kỳ trước khi triệt sản.' })
  })
})

describe('record list', () => {
  it.each([
    ['no filter: every record the clinic may read, including one written elsewhere for its pet', {}, 10],
    ['the last 30 days', { dateFrom: dayStart(-30), dateTo: dayEnd(0) }, 7],
    ['one customer, all pets', { customerId: 'cust-ab-01' }, 4],
    ['one pet', { petId: 'pet-ab-01-1' }, 3],
    ['a customer and a range', { customerId: 'cust-ab-02', dateFrom: dayStart(-30), dateTo: dayEnd(0) }, 1],
    ['only the end of the range', { dateTo: dayEnd(-50) }, 2],
    ['a pet that is not the customer\'s', { customerId: 'cust-ab-01', petId: 'pet-ab-02-1' }, 0],
    ['a customer of another clinic', { customerId: 'cust-mai-01' }, 0],
    ['empty values (bare keys) as no filter', { customerId: '', petId: '', dateFrom: '' }, 10],
  ])('filters by %s', async (_name, query, expected) => {
    const page = await list({ size: 100, ...query })
    expect(page.totalElements).toBe(expected)
    expect(page.items).toHaveLength(expected)
  })

  it('pages from 0, latest visit first, without gaps or repeats', async () => {
    const all = await list({ size: 100 })
    const seen: string[] = []
    for (let page = 0; page * 3 < all.totalElements; page += 1) {
      const chunk = await list({ page, size: 3 })
      expect(chunk.totalElements).toBe(all.totalElements)
      seen.push(...chunk.items.map((item) => item.id))
    }
    expect(seen).toEqual(all.items.map((item) => item.id))
    const dates = all.items.map((item) => Date.parse(item.visitDate))
    expect(dates).toEqual([...dates].sort((a, b) => b - a))
    expect((await list({})).items).toHaveLength(10)
  })

  it.each([
    ['a date that is no date', 'dateFrom=yesterday'],
    ['a page size of 0', 'size=0'],
  ])('refuses %s with 400', async (_name, query) => {
    const response = await call('GET', `/api/v1/provider/medical-records?${query}`)
    expect(response.statusCode).toBe(400)
    expect((response.json() as { message: string }).message).not.toBe('')
  })
})

describe('pet histories', () => {
  it('lists a pet\'s records as summaries with the number of attached visits', async () => {
    const response = await call('GET', '/api/v1/provider/pets/pet-ab-01-1/medical-records')
    const summaries = response.json() as { id: string; linkedVisitCount: number }[]
    expect(summaries.map((summary) => [summary.id, summary.linkedVisitCount])).toEqual([
      ['rec-ab-003', 0],
      ['rec-mai-001', 0],
      ['rec-ab-004', 2],
    ])
  })

  it('pages a pet\'s record history with the notes and visits', async () => {
    const response = await call('GET', '/api/v1/provider/pets/pet-ab-01-1/medical-record-history?page=1&size=2')
    const page = response.json() as Page
    expect(page.totalElements).toBe(3)
    expect(page.items.map((item) => [item.id, item.visits.length])).toEqual([['rec-ab-004', 3]])
  })
})

const newRecord = {
  petId: 'pet-ab-04-2',
  appointmentId: appointmentIdOf('ab-p1-2'),
  type: 'CHECKUP',
  title: 'Rối loạn tiêu hoá',
  visitDate: '2025-03-11T03:30:00.000Z',
  subjective: 'Kem bỏ ăn cỏ 2 ngày, phân nhỏ và khô. 🐰',
  objective: 'Bụng chướng nhẹ, nhu động ruột giảm.',
  assessment: 'Ứ trệ tiêu hoá.',
  plan: 'Bổ sung nước, cỏ khô, thuốc tăng nhu động.',
  weightKg: 1.7,
  medications: [{ name: 'Metoclopramide', dosage: '0,2 ml', timesOfDay: ['08:00', '', '19:00'], durationDays: 5, unitPrice: 30000, quantity: 1 }],
  supplies: [{ itemName: 'Cỏ Timothy 500g', category: 'FOOD', quantity: 2, unitPrice: 95000 }],
}

describe('writing records', () => {
  it('creates a record from a completed appointment, which then names the record', async () => {
    const response = await call('POST', '/api/v1/provider/medical-records', newRecord)
    expect(response.statusCode, response.body).toBe(201)
    const created = response.json() as MedicalRecord
    expect(created).toMatchObject({ recordType: 'CHECKUP', petName: 'Kem', customerName: 'Nguyễn Thảo Vy', providerId: AN_BINH })
    expect(created.visits).toHaveLength(1)
    expect(created.visits[0]?.medications[0]).toMatchObject({ timesOfDay: ['08:00', '19:00'], unitPrice: 30000 })
    const linked = await call('GET', `/api/v1/appointments?medicalRecordId=${created.id}`)
    expect((linked.json() as { totalElements: number }).totalElements).toBe(1)
    const pet = server.store.data.customers.flatMap((customer) => customer.pets).find((candidate) => candidate.id === 'pet-ab-04-2')
    expect(pet?.weightKg).toBe(1.7)
  })

  it('attaches a later visit to an existing record without touching the earlier notes', async () => {
    const before = await record('rec-ab-007')
    const response = await call('POST', '/api/v1/provider/medical-records', {
      petId: 'pet-ab-05-1',
      appointmentId: null,
      linkToRecordId: 'rec-ab-007',
      type: '',
      title: 'Tái khám tim mạch lần 2',
      medications: [],
      supplies: [],
    })
    expect(response.statusCode, response.body).toBe(201)
    const visit = response.json() as { id: string; recordId: string }
    expect(visit.recordId).toBe('rec-ab-007')
    const after = await record('rec-ab-007')
    expect(after.visits.map((entry) => entry.id)).toEqual([...before.visits.map((entry) => entry.id), visit.id])
    expect(after.visits.slice(0, -1)).toEqual(before.visits)
    expect(after.recordType).toBe('CHECKUP')
  })

  it.each([
    ['no pet', { petId: undefined }, 400, 'petId'],
    ['a pet of another clinic', { petId: 'pet-mai-01-1' }, 400, 'petId'],
    ['no record type', { type: '' }, 400, 'loại khám'],
    ['a record type only older records carry', { type: 'TEST' }, 400, 'TEST'],
    ['no title', { title: '  ' }, 400, 'tiêu đề'],
    ['an appointment of another pet', { appointmentId: appointmentIdOf('ab-t1') }, 400, 'thú cưng khác'],
    ['an appointment that already has a record', { petId: 'pet-ab-08-1', appointmentId: appointmentIdOf('ab-p1-1') }, 409, 'bệnh án khác'],
    ['a medicine without name', { medications: [{ name: ' ', durationDays: 3 }] }, 400, 'Thuốc thứ 1'],
    ['a repeated time of day', { medications: [{ name: 'A', timesOfDay: ['08:00', '12:00', '08:00'] }] }, 400, '08:00'],
    ['a time of day that is no time', { medications: [{ name: 'A', timesOfDay: ['8h'] }] }, 400, '8h'],
    ['a negative price', { supplies: [{ itemName: 'Cát', unitPrice: -5 }] }, 400, 'unitPrice'],
    ['a weight of 0', { weightKg: 0 }, 400, 'weightKg'],
    ['an attachment to another pet\'s record', { linkToRecordId: 'rec-ab-001' }, 400, 'linkToRecordId'],
  ])('refuses %s', async (_name, change, status, fragment) => {
    const entries = server.store.data.medicalRecords.length
    const response = await call('POST', '/api/v1/provider/medical-records', { ...newRecord, ...change })
    expect(response.statusCode, response.body).toBe(status)
    expect((response.json() as { message: string }).message).toContain(fragment)
    expect(server.store.data.medicalRecords).toHaveLength(entries)
  })

  it('amends one visit: kept lines keep their ids, new lines get one, left-out lines go', async () => {
    const visit = (await record('rec-ab-002')).visits[0]
    const [meloxicam] = visit?.medications ?? []
    const response = await call('PATCH', '/api/v1/provider/medical-records/rec-ab-002', {
      title: visit?.title,
      visitDate: visit?.visitDate,
      subjective: 'Đi lại khó khăn buổi sáng.',
      objective: '',
      assessment: 'Thoái hoá khớp háng hai bên.',
      plan: 'Giảm đau, bổ khớp.',
      careInstructions: '',
      medications: [{ id: meloxicam?.id, name: 'Meloxicam 1,5mg/ml', dosage: '1 ml', timesOfDay: ['08:00'], durationDays: 14 }, { name: 'Gabapentin 100mg' }],
      supplies: [],
      reason: 'Giảm liều meloxicam, ngưng bổ khớp',
    })
    expect(response.statusCode, response.body).toBe(200)
    const amended = (response.json() as MedicalRecord).visits[0]
    expect(amended?.medications.map((line) => line.name)).toEqual(['Meloxicam 1,5mg/ml', 'Gabapentin 100mg'])
    expect(amended?.medications[0]?.id).toBe(meloxicam?.id)
    expect(amended).toMatchObject({ supplies: [] })
    expect((response.json() as MedicalRecord).visits[1]).toEqual((await record('rec-ab-002')).visits[1])
    const entry = server.store.data.medicalRecords.find((candidate) => candidate.id === 'rec-ab-002')
    expect(entry?.objective).toBeNull()
    expect(entry?.lineChanges.map((change) => change.reason)).toEqual(['Giảm liều meloxicam, ngưng bổ khớp'])
  })

  it('refuses a line id the visit does not have', async () => {
    const response = await call('PATCH', '/api/v1/provider/medical-records/rec-ab-002-v2', { medications: [{ id: 'rec-ab-002-m1', name: 'X' }] })
    expect(response.statusCode).toBe(400)
  })

  it('fails the next save once when a test asks for it, changing nothing', async () => {
    const entries = server.store.data.medicalRecords.length
    const armed = await server.app.inject({ method: 'POST', url: '/__test__/fail-next-record-save' })
    expect(armed.statusCode).toBe(200)
    const failed = await call('POST', '/api/v1/provider/medical-records', newRecord)
    expect(failed.statusCode).toBe(500)
    expect((failed.json() as { message: string }).message).toContain('không lưu được bệnh án')
    expect(server.store.data.medicalRecords).toHaveLength(entries)
    expect((await call('POST', '/api/v1/provider/medical-records', newRecord)).statusCode).toBe(201)
  })

  it('forgets an armed failure on reset', async () => {
    await server.app.inject({ method: 'POST', url: '/__test__/fail-next-record-save', payload: { status: 503 } })
    await server.app.inject({ method: 'POST', url: '/__test__/reset' })
    headers = clinicHeaders(await signIn(server.app, VET))
    expect((await call('PATCH', '/api/v1/provider/medical-records/rec-ab-001', { plan: 'Tái khám sau 5 ngày.' })).statusCode).toBe(200)
  })
})

describe('access', () => {
  it.each([
    ['no token', {}, 401],
    ['a clinic the user does not belong to', { mai: true }, 403],
  ])('refuses a request with %s', async (_name, how, status) => {
    const as = 'mai' in how ? clinicHeaders((headers.authorization ?? '').slice(7), MAI_SPA) : {}
    for (const url of ['/api/v1/provider/medical-records', '/api/v1/provider/medical-records/rec-ab-001']) {
      const response = await call('GET', url, undefined, as)
      expect(response.statusCode).toBe(status)
      expect((response.json() as { message: string }).message).not.toBe('')
    }
  })

  it('hides a record from a clinic that neither wrote it nor knows the pet', async () => {
    const owner = await signIn(server.app, OWNER)
    const fromMai = clinicHeaders(owner, MAI_SPA)
    expect((await call('GET', '/api/v1/provider/medical-records/rec-ab-001', undefined, fromMai)).statusCode).toBe(404)
    expect((await call('PATCH', '/api/v1/provider/medical-records/rec-ab-001', { plan: 'x' }, fromMai)).statusCode).toBe(404)
    expect((await call('GET', '/api/v1/provider/medical-records/rec-mai-002')).statusCode).toBe(404)
  })

  it('lets a clinic read a record written elsewhere for its pet, and only that clinic\'s members change it', async () => {
    expect((await record('rec-mai-001')).providerId).toBe(MAI_SPA)
    const asVet = await call('PATCH', '/api/v1/provider/medical-records/rec-mai-001', { plan: 'x' })
    expect(asVet.statusCode).toBe(403)
    expect((asVet.json() as { message: string }).message).toContain('phòng khám khác')
    const upload = multipartBody([{ name: 'file', filename: 'a.png', contentType: 'image/png', bytes: ONE_PIXEL_PNG }])
    const photo = await server.app.inject({ method: 'POST', url: '/api/v1/provider/medical-records/rec-mai-001/attachments', headers: { ...headers, ...upload.headers }, payload: upload.payload })
    expect(photo.statusCode).toBe(403)
    const asOwner = clinicHeaders(await signIn(server.app, OWNER), AN_BINH)
    expect((await call('PATCH', '/api/v1/provider/medical-records/rec-mai-001', { plan: 'Tỉa lại sau 6 tuần.' }, asOwner)).statusCode).toBe(200)
  })

  it('lets any member of the writing clinic change a record', async () => {
    const reception = clinicHeaders(await signIn(server.app, RECEPTIONIST))
    expect((await call('PATCH', '/api/v1/provider/medical-records/rec-ab-003', { plan: 'Nhắc lại sau 12 tháng.' }, reception)).statusCode).toBe(200)
  })
})

describe('photos', () => {
  const JPEG = Buffer.concat([Buffer.from([0xff, 0xd8, 0xff, 0xe0]), Buffer.alloc(64, 1)])
  const WEBP = Buffer.concat([Buffer.from('RIFF'), Buffer.from([0x24, 0, 0, 0]), Buffer.from('WEBPVP8 '), Buffer.alloc(32)])
  const SVG = Buffer.from('<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>')

  async function upload(parts: Parameters<typeof multipartBody>[0], id = 'rec-ab-002-v2') {
    const body = multipartBody(parts)
    return server.app.inject({
      method: 'POST',
      url: `/api/v1/provider/medical-records/${id}/attachments`,
      headers: { ...headers, ...body.headers },
      payload: body.payload,
    })
  }
  const file = (bytes: Buffer, contentType = 'image/jpeg', name = 'file', filename = 'anh.jpg') => ({ name, filename, contentType, bytes })

  it.each([
    ['a PNG', ONE_PIXEL_PNG, 'image/png', 'image/png'],
    ['a JPEG', JPEG, 'image/jpeg', 'image/jpeg'],
    ['a WEBP', WEBP, 'image/webp', 'image/webp'],
    ['a JPEG sent without a picture type', JPEG, 'application/octet-stream', 'image/jpeg'],
  ])('keeps %s on the visit and serves it back as the picture it is', async (_name, bytes, sentType, servedType) => {
    const response = await upload([file(bytes, sentType)])
    expect(response.statusCode, response.body).toBe(201)
    const { id, fileUrl } = response.json() as { id: string; fileUrl: string }
    const visit = (await record('rec-ab-002')).visits[1]
    expect(visit?.attachments.map((attachment) => attachment.id)).toContain(id)
    const served = await server.app.inject({ method: 'GET', url: new URL(fileUrl).pathname })
    expect(served.statusCode).toBe(200)
    expect(served.headers['content-type']).toBe(servedType)
    expect(served.headers['x-content-type-options']).toBe('nosniff')
    expect(served.rawPayload.equals(bytes)).toBe(true)
  })

  it.each([
    ['a text file', [file(Buffer.from('không phải ảnh'), 'text/plain', 'file', 'ghi-chu.txt')], 400, 'ghi-chu.txt'],
    ['a text file labelled as a picture', [file(Buffer.from('hello'), 'image/png', 'file', 'gia.png')], 400, 'gia.png'],
    ['a vector picture (it can carry scripts)', [file(SVG, 'image/svg+xml', 'file', 've.svg')], 400, 've.svg'],
    ['an empty file', [file(Buffer.alloc(0), 'image/png')], 400, 'không phải ảnh'],
    ['a picture under another part name', [file(JPEG, 'image/jpeg', 'photo')], 400, '"file"'],
    ['two pictures in one request', [file(JPEG), file(JPEG)], 400, 'một ảnh'],
    ['no file at all', [], 400, '"file"'],
    ['a picture above 15 MB', [file(Buffer.concat([JPEG, Buffer.alloc(MAX_PHOTO_BYTES + 1 - JPEG.length)]))], 413, '15MB'],
  ])('refuses %s', async (_name, parts, status, fragment) => {
    const response = await upload(parts)
    expect(response.statusCode, response.body).toBe(status)
    expect((response.json() as { message: string }).message).toContain(fragment)
    expect(server.store.data.uploads).toHaveLength(0)
  })

  it('accepts a picture of exactly 15 MB', async () => {
    const response = await upload([file(Buffer.concat([JPEG, Buffer.alloc(MAX_PHOTO_BYTES - JPEG.length)]))])
    expect(response.statusCode).toBe(201)
  })

  it('refuses a body that is not multipart', async () => {
    const response = await call('POST', '/api/v1/provider/medical-records/rec-ab-001/attachments', { file: 'abc' })
    expect(response.statusCode).toBe(400)
    expect((response.json() as { message: string }).message).toContain('multipart')
  })

  it('deletes a photo of the visit, after which its address no longer answers', async () => {
    const created = (await upload([file(JPEG)])).json() as { id: string; fileUrl: string }
    expect((await call('DELETE', `/api/v1/provider/medical-records/rec-ab-002/attachments/${created.id}`)).statusCode).toBe(404)
    expect((await call('DELETE', `/api/v1/provider/medical-records/rec-ab-002-v2/attachments/${created.id}`)).statusCode).toBe(204)
    expect((await server.app.inject({ method: 'GET', url: new URL(created.fileUrl).pathname })).statusCode).toBe(404)
    expect((await record('rec-ab-002')).attachments.map((attachment) => attachment.id)).not.toContain(created.id)
  })

  it('forgets uploaded photos on reset', async () => {
    const created = (await upload([file(JPEG)])).json() as { fileUrl: string }
    await server.app.inject({ method: 'POST', url: '/__test__/reset' })
    expect((await server.app.inject({ method: 'GET', url: new URL(created.fileUrl).pathname })).statusCode).toBe(404)
  })
})
