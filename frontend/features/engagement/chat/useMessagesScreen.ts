import type { Appointment } from '@features/appointments'
import type { Customer } from '@features/customers'
import { latestRequest, SnackbarQueue } from '@ui'
import { computed, ref, shallowReactive, shallowRef } from 'vue'
import { useChatRepository, type ChatRepository } from '../api/chatRepository'
import type { ChatMessage, Reminder, Conversation } from '../model'
import { useChatContextRepository, type ChatContextRepository } from '../api/chatContextRepository'
import { emptyConversation, filterConversations, mergeConversations, upsertMessage, withPreview } from './conversationList'
import { layOutThread, missingCardRefs, nextAppointment } from './threadLayout'

export const TEXTS = {
  listFailed: 'Không tải được danh sách hội thoại',
  customersFailed: 'Không tải được danh sách khách hàng — chỉ hiện các hội thoại đã có',
  messagesFailed: 'Không tải được tin nhắn',
  sendFailed: 'Gửi tin nhắn thất bại',
} as const

/** Where the screen opens: a customer named by the query, or nothing. */
export interface OpeningQuery {
  customerId?: string
  name?: string
  phone?: string
}

export interface MessagesScreenOptions {
  chat?: ChatRepository
  context?: ChatContextRepository
  now?: () => Date
  /** Scrolls the thread to its end (after the next redraw). */
  scrollToEnd?: () => void
}

/** State and actions of the messages screen: conversation list, the open thread, sending, side panel. */
export function useMessagesScreen(options: MessagesScreenOptions = {}) {
  const chat = options.chat ?? useChatRepository()
  const context = options.context ?? useChatContextRepository()
  const now = options.now ?? (() => new Date())
  const scrollToEnd = options.scrollToEnd ?? (() => undefined)

  const conversations = ref<Conversation[]>([])
  const search = ref('')
  const selected = shallowRef<Conversation | null>(null)
  const messages = ref<ChatMessage[]>([])
  const draft = ref('')
  const loadingList = ref(true)
  const loadingMessages = ref(false)
  const loadingCustomer = ref(false)
  const loadingAppointment = ref(false)
  const sending = ref(false)
  const sidePanelShown = ref(true)
  const customer = shallowRef<Customer | null>(null)
  const upcoming = shallowRef<Appointment | null>(null)
  const appointmentCards = shallowReactive(new Map<string, Appointment>())
  const reminderCards = shallowReactive(new Map<string, Reminder>())

  const filtered = computed(() => filterConversations(conversations.value, search.value))
  const thread = computed(() => layOutThread(messages.value, appointmentCards, reminderCards, now()))
  const canSend = computed(() => draft.value.trim() !== '' && !sending.value && selected.value !== null)

  /** Only the answers of the conversation shown now may fill the thread and the side panel. */
  const openings = latestRequest()
  const listLoads = latestRequest()
  /** The customers of the last load that got them, kept when a later load of them fails. */
  let knownCustomers: Customer[] = []

  /** Shows what loaded: the conversations even when the customers failed, and says what failed. */
  async function loadList(): Promise<void> {
    const isCurrent = listLoads.begin()
    const [list, customers] = await Promise.allSettled([chat.getConversations(), context.getProviderCustomers()])
    if (!isCurrent()) return
    if (customers.status === 'fulfilled') knownCustomers = customers.value
    if (list.status === 'fulfilled') conversations.value = mergeConversations(list.value, knownCustomers)
    if (list.status === 'rejected') {
      console.error('Load conversations failed:', list.reason)
      SnackbarQueue.error(TEXTS.listFailed)
    } else if (customers.status === 'rejected') {
      console.error('Load chat customers failed:', customers.reason)
      SnackbarQueue.error(TEXTS.customersFailed)
    }
    loadingList.value = false
  }

  async function loadCards(batch: readonly ChatMessage[]): Promise<void> {
    const { appointmentIds, reminderIds } = missingCardRefs(batch, appointmentCards, reminderCards)
    await Promise.all([
      ...appointmentIds.map(async (id) => {
        try {
          appointmentCards.set(id, await context.getAppointmentDetails(id))
        } catch {
          // Drawn as an ordinary bubble.
        }
      }),
      ...reminderIds.map(async (id) => {
        try {
          reminderCards.set(id, await context.getReminderById(id))
        } catch {
          // Drawn as an ordinary bubble.
        }
      }),
    ])
  }

  function setUnread(customerId: string, count: number): void {
    conversations.value = conversations.value.map((entry) => (entry.customerId === customerId ? { ...entry, unreadCount: count } : entry))
  }

  function open(conversation: Conversation): void {
    const isCurrent = openings.begin()
    // Another customer's thread is never shown under this one's name, not even while loading.
    if (selected.value?.customerId !== conversation.customerId) messages.value = []
    selected.value = conversation
    customer.value = null
    upcoming.value = null
    loadingMessages.value = true
    loadingCustomer.value = true
    loadingAppointment.value = true
    const { customerId } = conversation

    void chat
      .getMessages(customerId)
      .then(async (loaded) => {
        if (!isCurrent()) return
        messages.value = loaded
        setUnread(customerId, 0)
        scrollToEnd()
        await loadCards(loaded)
      })
      .catch((error: unknown) => {
        if (!isCurrent()) return
        console.error('Load messages failed:', error)
        SnackbarQueue.error(TEXTS.messagesFailed)
      })
      .finally(() => {
        if (isCurrent()) loadingMessages.value = false
      })
    void context
      .getProviderCustomerById(customerId)
      .then((detail) => {
        if (isCurrent()) customer.value = detail
      })
      .catch((error: unknown) => console.error('Load customer detail failed:', error))
      .finally(() => {
        if (isCurrent()) loadingCustomer.value = false
      })
    void context
      .getUpcomingAppointments(customerId, now())
      .then((list) => {
        if (isCurrent()) upcoming.value = nextAppointment(list)
      })
      .catch((error: unknown) => console.error('Load upcoming appointment failed:', error))
      .finally(() => {
        if (isCurrent()) loadingAppointment.value = false
      })
  }

  function close(): void {
    openings.drop()
    selected.value = null
  }

  function notePreview(message: ChatMessage, countsAsUnread: boolean): void {
    const next = withPreview(conversations.value, message, countsAsUnread, now())
    if (next === null) void loadList()
    else conversations.value = next
  }

  async function send(): Promise<void> {
    const text = draft.value.trim()
    const conversation = selected.value
    if (text === '' || conversation === null || sending.value) return
    sending.value = true
    try {
      const stored = await chat.sendMessage(conversation.customerId, text)
      if (selected.value?.customerId === stored.customerId) messages.value = upsertMessage(messages.value, stored)
      // Only what was sent leaves the composer; text typed meanwhile stays.
      if (draft.value.trim() === text) draft.value = ''
      notePreview(stored, false)
      scrollToEnd()
    } catch (error) {
      console.error('Send failed:', error)
      SnackbarQueue.error(TEXTS.sendFailed)
    } finally {
      sending.value = false
    }
  }

  function receive(message: ChatMessage): void {
    const inOpenThread = selected.value?.customerId === message.customerId
    if (inOpenThread) {
      messages.value = upsertMessage(messages.value, message)
      void loadCards([message])
      scrollToEnd()
    }
    notePreview(message, message.senderType === 'CUSTOMER' && !inOpenThread && !message.recalled)
  }

  /** Loads the list, then opens the conversation the query names (an empty one when it has none). */
  async function start(query: OpeningQuery): Promise<void> {
    await loadList()
    const customerId = query.customerId
    if (!customerId) return
    const existing = conversations.value.find((entry) => entry.customerId === customerId)
    open(existing ?? emptyConversation(customerId, query.name ?? null, query.phone ?? null))
  }

  return {
    conversations,
    filtered,
    search,
    selected,
    messages,
    thread,
    draft,
    loadingList,
    loadingMessages,
    loadingCustomer,
    loadingAppointment,
    sending,
    canSend,
    sidePanelShown,
    customer,
    upcoming,
    start,
    open,
    close,
    send,
    receive,
    loadList,
  }
}

export type MessagesScreen = ReturnType<typeof useMessagesScreen>
