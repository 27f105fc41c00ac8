import { randomUUID } from 'node:crypto'
import type { FastifyPluginAsync, FastifyRequest } from 'fastify'
import { requireProvider } from '../auth/requestContext.ts'
import type { TokenService } from '../auth/tokens.ts'
import { HttpError } from '../http-errors.ts'
import { bodyRecord, optionalString } from '../http/body.ts'
import { optionalChoice, optionalTrimmed, requiredTrimmed } from '../http/bodyFields.ts'
import { asQuery, optionalInstant, optionalText, pageOf, pageRequest } from '../http/query.ts'
import { matchesSearch } from '../http/text.ts'
import type { SeedData } from '../seed/index.ts'
import type { DemoStore } from '../store.ts'
import type { ReminderChannel, ReminderType, StoredReminder, StoredSendLog } from './model.ts'
import { changeRefusal, manualSendRefusal } from './rules.ts'
import { reminderSuggestions } from './suggestions.ts'
import { reminderSummary } from './summary.ts'
import { reminderView } from './view.ts'

export interface ReminderRoutesOptions {
  store: DemoStore
  tokens: TokenService
}

const TYPES: readonly ReminderType[] = ['VACCINE', 'CHECKUP', 'DEWORM', 'MEDICINE', 'FEEDING', 'GROOMING', 'OTHER']
const STATUSES: readonly StoredReminder['status'][] = ['ACTIVE', 'DONE', 'CANCELLED']
const CHANNELS: readonly ReminderChannel[] = ['PUSH', 'SMS', 'ZALO', 'EMAIL']
const TITLE_MAX = 200
const NOTE_MAX = 1000

type IdParams = FastifyRequest<{ Params: { id: string } }>

function clinicReminder(data: SeedData, providerId: string, id: string): StoredReminder {
  const reminder = data.reminders.find((candidate) => candidate.id === id && candidate.providerId === providerId)
  if (reminder === undefined) throw new HttpError(404, 'Không tìm thấy nhắc lịch.')
  return reminder
}

function queryChoice<T extends string>(value: string | undefined, allowed: readonly T[], name: string): T | undefined {
  if (value === undefined) return undefined
  if (!(allowed as readonly string[]).includes(value)) throw new HttpError(400, `Tham số ${name} phải là một trong ${allowed.join(', ')}.`)
  return value as T
}

/** A due date: a readable instant no earlier than the start of the clinic's current day. */
function dueDateOf(body: Record<string, unknown>, now: number): string {
  const text = optionalString(body, 'dueDate')
  if (text === undefined || text === '') throw new HttpError(400, 'Vui lòng chọn ngày đến hạn (dueDate).')
  const time = Date.parse(text)
  if (Number.isNaN(time)) throw new HttpError(400, `Trường dueDate không phải thời điểm ISO 8601 hợp lệ: "${text}".`)
  const today = new Date(now)
  if (time < new Date(today.getFullYear(), today.getMonth(), today.getDate()).getTime()) {
    throw new HttpError(400, 'Ngày đến hạn không được trước ngày hiện tại.')
  }
  return new Date(time).toISOString()
}

function channelsOf(body: Record<string, unknown>): ReminderChannel[] {
  const raw = body.channels ?? []
  if (!Array.isArray(raw) || raw.some((channel) => typeof channel !== 'string' || !(CHANNELS as readonly string[]).includes(channel))) {
    throw new HttpError(400, `Trường channels phải là danh sách gồm ${CHANNELS.join(', ')}.`)
  }
  // Push is free and always sent; the other channels follow in a fixed order.
  const chosen = new Set<string>(['PUSH', ...(raw as string[])])
  return CHANNELS.filter((channel) => chosen.has(channel))
}

/** One delivery per channel; a channel whose contact detail the owner never gave is skipped. */
function deliver(data: SeedData, reminder: StoredReminder, staffName: string, at: string): StoredSendLog[] {
  const customer = data.customers.find((candidate) => candidate.id === reminder.customerId)
  return reminder.channels.map((channel) => {
    const reachable = channel === 'PUSH' || (channel === 'EMAIL' ? !!customer?.email : !!customer?.phone)
    return {
      id: randomUUID(),
      channel,
      status: reachable ? 'SENT' : 'SKIPPED',
      source: { kind: 'MANUAL', staffName },
      sentAt: at,
      content: reminder.title,
    }
  })
}

export const reminderRoutes: FastifyPluginAsync<ReminderRoutesOptions> = async (app, { store, tokens }) => {
  app.get('/api/v1/reminders/summary', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return reminderSummary(store.data, providerId, store.now())
  })

  app.get('/api/v1/reminders/suggestions', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    return reminderSuggestions(store.data, providerId, store.now())
  })

  app.get('/api/v1/reminders', async (request) => {
    const { providerId } = requireProvider(request, store, tokens)
    const query = asQuery(request.query)
    const page = pageRequest(query, 10)
    const type = queryChoice(optionalText(query, 'type'), TYPES, 'type')
    const status = queryChoice(optionalText(query, 'status'), STATUSES, 'status')
    const search = optionalText(query, 'search') ?? ''
    const from = optionalInstant(query, 'dateFrom')
    const to = optionalInstant(query, 'dateTo')
    const data = store.data
    const matching = data.reminders
      .filter((reminder) => {
        if (reminder.providerId !== providerId) return false
        if (type !== undefined && reminder.type !== type) return false
        if (status !== undefined && reminder.status !== status) return false
        const due = Date.parse(reminder.dueDate)
        if (from !== undefined && due < from) return false
        if (to !== undefined && due > to) return false
        if (search === '') return true
        const customer = data.customers.find((candidate) => candidate.id === reminder.customerId)
        const pet = customer?.pets.find((candidate) => candidate.id === reminder.petId)
        return matchesSearch(search, [customer?.fullName, customer?.phone, pet?.name, reminder.title])
      })
      .sort((a, b) => Date.parse(a.dueDate) - Date.parse(b.dueDate) || a.id.localeCompare(b.id))
    const { items, ...rest } = pageOf(matching, page)
    return { items: items.map((reminder) => reminderView(data, reminder)), ...rest }
  })

  app.get('/api/v1/reminders/:id', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    return reminderView(store.data, clinicReminder(store.data, providerId, request.params.id), true)
  })

  app.post('/api/v1/reminders', async (request, reply) => {
    const { providerId } = requireProvider(request, store, tokens)
    const body = bodyRecord(request.body)
    const petId = optionalString(body, 'petId')
    const customer = store.data.customers.find(
      (candidate) => candidate.providerId === providerId && candidate.pets.some((pet) => pet.id === petId),
    )
    if (petId === undefined || petId === '' || customer === undefined) throw new HttpError(400, 'Vui lòng chọn thú cưng của phòng khám (petId).')
    const type = optionalChoice(body, 'type', TYPES)
    if (type === undefined) throw new HttpError(400, `Trường type phải là một trong ${TYPES.join(', ')}.`)
    const reminder: StoredReminder = {
      id: `rem-${randomUUID()}`,
      providerId,
      petId,
      customerId: customer.id,
      type,
      title: requiredTrimmed(body, 'title', TITLE_MAX, 'Vui lòng nhập nội dung nhắc'),
      dueDate: dueDateOf(body, store.now()),
      channels: channelsOf(body),
      note: optionalTrimmed(body, 'note', NOTE_MAX) ?? null,
      status: 'ACTIVE',
      sentNotificationAt: null,
      // A reminder the clinic writes waits for the owner's approval in the app.
      ownerApproved: false,
      doneAt: null,
      sendLogs: [],
    }
    store.data.reminders.push(reminder)
    return reply.code(201).send(reminderView(store.data, reminder))
  })

  app.patch('/api/v1/reminders/:id', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const reminder = clinicReminder(store.data, providerId, request.params.id)
    const refusal = changeRefusal(reminder)
    if (refusal !== null) throw new HttpError(409, refusal)
    const body = bodyRecord(request.body)
    const title = requiredTrimmed(body, 'title', TITLE_MAX, 'Vui lòng nhập nội dung nhắc')
    const dueDate = dueDateOf(body, store.now())
    // The edit form starts with an empty note: an empty note keeps the one stored.
    const note = optionalTrimmed(body, 'note', NOTE_MAX)
    Object.assign(reminder, { title, dueDate }, note === undefined ? {} : { note })
    return reminderView(store.data, reminder)
  })

  app.patch('/api/v1/reminders/:id/cancel', async (request: IdParams) => {
    const { providerId } = requireProvider(request, store, tokens)
    const reminder = clinicReminder(store.data, providerId, request.params.id)
    const refusal = changeRefusal(reminder)
    if (refusal !== null) throw new HttpError(409, refusal)
    reminder.status = 'CANCELLED'
    return reminderView(store.data, reminder)
  })

  app.post('/api/v1/reminders/:id/send', async (request: IdParams) => {
    const { providerId, user } = requireProvider(request, store, tokens)
    const reminder = clinicReminder(store.data, providerId, request.params.id)
    const now = store.now()
    const refusal = manualSendRefusal(reminder, now)
    if (refusal !== null) throw new HttpError(409, refusal)
    const at = new Date(now).toISOString()
    reminder.sendLogs.push(...deliver(store.data, reminder, user.fullName, at))
    reminder.sentNotificationAt = at
    return reminderView(store.data, reminder)
  })
}
