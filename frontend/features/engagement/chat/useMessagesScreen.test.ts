import { afterEach, describe, expect, it, vi } from 'vitest'
import { SnackbarQueue } from '@ui'
import type { ChatRepository } from '../api/chatRepository'
import type { ChatContextRepository } from '../api/chatContextRepository'
import type { ChatMessage, Conversation } from '../api/chatSchemas'
import { emptyConversation } from './conversationList'
import { useMessagesScreen } from './useMessagesScreen'

const NOW = new Date('2025-03-12T10:00:00')

function message(id: string, customerId: string, overrides: Partial<ChatMessage> = {}): ChatMessage {
  return { id, customerId, senderType: 'CUSTOMER', content: `text ${id}`, imageUrl: null, messageType: 'TEXT', refId: null, recalled: false, createdAt: NOW.toISOString(), ...overrides }
}

const conversation = (customerId: string, unreadCount = 0): Conversation => ({ ...emptyConversation(customerId, customerId, null), lastMessage: 'x', unreadCount })

function start(chatOverrides: Partial<ChatRepository> = {}) {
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
})
