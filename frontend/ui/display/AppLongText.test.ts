import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import AppLongText from './AppLongText.vue'

describe('AppLongText', () => {
  it('draws a short text as it is, without a tooltip', () => {
    const wrapper = mount(AppLongText, { props: { text: 'Nguyễn An' } })
    expect(wrapper.text()).toBe('Nguyễn An')
    expect(wrapper.get('span').attributes('title')).toBeUndefined()
  })

  it('draws a 100 000-letter name with its first 200 letters and the whole name in the tooltip', () => {
    const name = 'a'.repeat(100_000)
    const wrapper = mount(AppLongText, { props: { text: name } })
    expect(wrapper.get('span').text()).toBe(`${'a'.repeat(200)}…`)
    expect(wrapper.get('span').attributes('title')).toBe(name)
  })

  it('opens a long note on demand', async () => {
    const note = 'b'.repeat(10_000)
    const wrapper = mount(AppLongText, { props: { text: note, limit: 5000, expandable: true } })
    expect(wrapper.get('span').text()).toHaveLength(5001)
    await wrapper.get('button').trigger('click')
    expect(wrapper.get('span').text()).toBe(note)
    expect(wrapper.get('button').text()).toBe('Thu gọn')
  })
})
