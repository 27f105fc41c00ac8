import { afterEach, describe, expect, it, vi } from 'vitest'
import { deferred } from '@core/testing'
import { SnackbarQueue } from '@ui'
import type { ChatRepository } from '../api/chatRepository'
import type { ChatContextRepository } from '../api/chatContextRepository'
import type { Appointment } from '@features/appointments'
import type { Customer } from '@features/customers'
import type { ChatMessage, Conversation } from '../model'
import { emptyConversation } from './conversationList'
import { useMessagesScreen } from './useMessagesScreen'

const NOW = new Date('2025-03-12T10:00:00')

function message(id: string, customerId: string, overrides: Partial<ChatMessage> = {}): ChatMessage {
  return { id, customerId, senderType: 'CUSTOMER', content: `text ${id}`, imageUrl: null, messageType: 'TEXT', refId: null, recalled: false, createdAt: NOW.toISOString(), ...overrides }
}

const conversation = (customerId: string, unreadCount = 0): Conversation => ({ ...emptyConversation(customerId, customerId, null), lastMessage: 'x', unreadCount })

function start(chatOverrides: Partial<ChatRepository> = {}, contextOverrides: Partial<ChatContextRepository> = {}) {
  const chat: ChatRepository = {
    getConversations: vi.fn(async () => [conversation('c1'), conversation('c2', 2)]),
    getMessages: vi.fn(async () => [message('m1', 'c1')]),
    sendMessage: vi.fn(async (customerId: string, content: string) => message('sent', customerId, { senderType: 'PROVIDER', content })),
    ...chatOverrides,
  }
  const context: ChatContextRepository = {
    getProviderCustomers: vi.fn(async () => [
      { id: 'c3', fullName: 'Ba', phone: null, avatarUrl: null, status: 'ACTIVE', email: null, pets: [], petsCount: null, visitsCount: null, note: null },
      { id: 'c4', fullName: 'An', phone: null, avatarUrl: null, status: 'UNCLAIMED', email: null, pets: [], petsCount: null, visitsCount: null, note: null },
    ]),
    getProviderCustomerById: vi.fn(async (id: string) => ({ id, fullName: id, phone: null, avatarUrl: null, status: 'ACTIVE', email: null, pets: [], petsCount: null, visitsCount: null, note: null })),
    getUpcomingAppointments: vi.fn(async () => []),
    getAppointmentDetails: vi.fn(async () => Promise.reject(new Error('gone'))),
    getReminderById: vi.fn(async () => Promise.reject(new Error('gone'))),
    ...contextOverrides,
  }
  return { screen: useMessagesScreen({ chat, context, now: () => NOW }), chat }
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0))

describe('messages screen', () => {
  afterEach(() => vi.restoreAllMocks())

  it('lists conversations followed by claimed customers without one, then opens the one the query names', async () => {
    const { screen } = start()
    await screen.start({ customerId: 'new', name: 'Khách mới' })
    expect(screen.conversations.value.map((entry) => entry.customerId)).toEqual(['c1', 'c2', 'c3'])
    expect(screen.selected.value).toMatchObject({ customerId: 'new', customerName: 'Khách mới' })
  })

  it('keeps the typed text when a send fails, and shows the failure', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const error = vi.spyOn(SnackbarQueue, 'error')
    const { screen } = start({ sendMessage: vi.fn(async () => Promise.reject(new Error('503'))) })
    await screen.start({ customerId: 'c1' })
    await settle()
    screen.draft.value = '  Bé đã đỡ chưa ạ?  '
    await screen.send()
    expect(screen.draft.value).toBe('  Bé đã đỡ chưa ạ?  ')
    expect(screen.messages.value.map((entry) => entry.id)).toEqual(['m1'])
    expect(error).toHaveBeenCalledWith('Gửi tin nhắn thất bại')
    expect(screen.sending.value).toBe(false)
  })

  it('sends the trimmed text once, shows the stored message once even when its echo comes first', async () => {
    const { screen, chat } = start()
    await screen.start({ customerId: 'c1' })
    await settle()
    screen.draft.value = '  Chào chị  '
    const sending = screen.send()
    void screen.send()
    screen.receive(message('sent', 'c1', { senderType: 'PROVIDER', content: 'Chào chị' }))
    await sending
    expect(chat.sendMessage).toHaveBeenCalledTimes(1)
    expect(chat.sendMessage).toHaveBeenCalledWith('c1', 'Chào chị')
    expect(screen.messages.value.map((entry) => entry.id)).toEqual(['m1', 'sent'])
    expect(screen.draft.value).toBe('')
    expect(screen.conversations.value[0]).toMatchObject({ customerId: 'c1', lastMessage: 'Chào chị', lastSenderType: 'PROVIDER', unreadCount: 0 })
  })

  it('counts a live customer message as unread only outside the open thread, moving it to the top', async () => {
    const { screen } = start()
    await screen.start({ customerId: 'c1' })
    await settle()
    screen.receive(message('in-open', 'c1'))
    screen.receive(message('elsewhere', 'c2'))
    screen.receive(message('recall', 'c2', { recalled: true, content: '' }))
    expect(screen.messages.value.map((entry) => entry.id)).toEqual(['m1', 'in-open'])
    expect(screen.conversations.value.map((entry) => [entry.customerId, entry.unreadCount, entry.lastMessage])).toEqual([
      ['c2', 3, 'Tin nhắn đã thu hồi'],
      ['c1', 0, 'text in-open'],
      ['c3', 0, ''],
    ])
  })

  it('reloads the list for a message of a customer not in it', async () => {
    const { screen, chat } = start()
    await screen.start({})
    screen.receive(message('x', 'stranger'))
    await settle()
    expect(chat.getConversations).toHaveBeenCalledTimes(2)
  })


  it.each([
    ['the first conversation answers last', ['c2', 'c1']],
    ['the answers come in the order asked', ['c1', 'c2']],
  ])('opening one conversation then another: only the one shown now fills the thread and the panel (%s)', async (_case, answerOrder) => {
    const held = new Map(['c1', 'c2'].map((id) => [id, { messages: deferred<ChatMessage[]>(), detail: deferred<Customer>(), upcoming: deferred<Appointment[]>() }]))
    const answers = (id: string) => held.get(id)!
    const { screen } = start(
      { getMessages: vi.fn((id: string) => answers(id).messages.promise) },
      {
        getProviderCustomerById: vi.fn((id: string) => answers(id).detail.promise),
        getUpcomingAppointments: vi.fn((id: string) => answers(id).upcoming.promise),
      },
    )
    await screen.start({})
    screen.open(conversation('c1'))
    screen.open(conversation('c2'))
    for (const id of answerOrder) {
      const detail = { id, fullName: `Khách ${id}`, phone: null, avatarUrl: null, status: 'ACTIVE', email: null, pets: [], petsCount: null, visitsCount: null, note: null }
      answers(id).messages.resolve([message(`m-${id}`, id)])
      answers(id).detail.resolve(detail as Customer)
      answers(id).upcoming.resolve([{ id: `a-${id}`, status: 'PENDING', requestedAt: '2025-03-13T09:00:00' } as Appointment])
      await settle()
    }
    expect(screen.selected.value?.customerId).toBe('c2')
    expect(screen.messages.value.map((entry) => entry.id)).toEqual(['m-c2'])
    expect(screen.customer.value?.id).toBe('c2')
    expect(screen.upcoming.value?.id).toBe('a-c2')
    expect([screen.loadingMessages.value, screen.loadingCustomer.value, screen.loadingAppointment.value]).toEqual([false, false, false])
  })

  it('an answer of the conversation left neither fills the thread nor ends the loading of the one shown', async () => {
    const first = deferred<ChatMessage[]>()
    const second = deferred<ChatMessage[]>()
    const { screen } = start({ getMessages: vi.fn((id: string) => (id === 'c1' ? first.promise : second.promise)) })
    await screen.start({})
    screen.open(conversation('c1'))
    screen.open(conversation('c2'))
    first.resolve([message('m-c1', 'c1')])
    await settle()
    expect(screen.loadingMessages.value).toBe(true)
    expect(screen.messages.value).toEqual([])
    second.resolve([message('m-c2', 'c2')])
    await settle()
    expect(screen.loadingMessages.value).toBe(false)
  })

  it('shows the conversations when the customers fail to load, and says so', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined)
    const error = vi.spyOn(SnackbarQueue, 'error')
    const { screen } = start({}, { getProviderCustomers: vi.fn(async () => Promise.reject(new Error('500'))) })
    await screen.start({})
    expect(screen.conversations.value.map((entry) => entry.customerId)).toEqual(['c1', 'c2'])
    expect(screen.loadingList.value).toBe(false)
    expect(error).toHaveBeenCalledWith('Không tải được danh sách khách hàng — chỉ hiện các hội thoại đã có')
  })
})
