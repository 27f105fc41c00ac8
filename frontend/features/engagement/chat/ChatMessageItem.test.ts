import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import ChatMessageItem from './ChatMessageItem.vue'
import type { ThreadItem } from './threadLayout'

function bubble(imageUrl: string): ThreadItem {
  return {
    message: { id: 'm1', customerId: 'c1', senderType: 'CUSTOMER', content: 'Ảnh của bé', imageUrl, messageType: 'IMAGE', refId: null, recalled: false, createdAt: '2025-03-12T03:00:00.000Z' },
    divider: null,
    grouped: false,
    fromClinic: false,
    showAvatar: false,
    kind: 'bubble',
  }
}

describe('chat message pictures', () => {
  it.each([
    ['https://cdn.example.com/be.jpg', 'https://cdn.example.com/be.jpg'],
    ['javascript:alert(1)', null],
    ['data:text/html,<script>alert(1)</script>', null],
  ])('%j is drawn from %j', (imageUrl, src) => {
    const wrapper = mount(ChatMessageItem, { props: { item: bubble(imageUrl), customerName: 'An', customerAvatarUrl: null }, global: { stubs: { RouterLink: true } } })
    const image = wrapper.find('img[alt="Hình ảnh"]')
    expect(image.exists() ? image.attributes('src') : null).toBe(src)
    expect(wrapper.text()).toContain('Ảnh của bé')
  })
})
