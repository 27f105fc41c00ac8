import { describe, expect, it } from 'vitest'
import { mount } from '@vue/test-utils'
import type { Conversation } from '../model'
import ConversationList from './ConversationList.vue'

const conversation = (customerId: string): Conversation => ({
  customerId,
  customerName: `Khách ${customerId}`,
  customerPhone: null,
  customerAvatarUrl: null,
  lastMessage: 'Chào',
  lastSenderType: 'CUSTOMER',
  lastMessageAt: null,
  unreadCount: 0,
})

const tabStopName = (wrapper: ReturnType<typeof mount>): string =>
  wrapper.findAll('[data-testid="conversation-row"]').find((row) => row.attributes('tabindex') === '0')!.text()

describe('conversation list', () => {
  it('keeps the Tab stop on the same conversation when a reload moves the rows', async () => {
    const wrapper = mount(ConversationList, {
      props: { conversations: ['a', 'b', 'c'].map(conversation), selectedId: null, loading: false, now: new Date(), search: '' },
      attachTo: document.body,
    })
    await wrapper.findAll('[data-testid="conversation-row"]')[1]!.trigger('focus')
    expect(tabStopName(wrapper)).toContain('Khách b')

    await wrapper.setProps({ conversations: ['new', 'a', 'b', 'c'].map(conversation) })
    expect(tabStopName(wrapper)).toContain('Khách b')
    wrapper.unmount()
  })
})
