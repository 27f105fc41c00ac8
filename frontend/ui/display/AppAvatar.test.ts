import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import AppAvatar from './AppAvatar.vue'

describe('AppAvatar', () => {
  it('shows the initial after the picture fails, and tries a new src again', async () => {
    const wrapper = mount(AppAvatar, { props: { src: 'https://cdn.example.com/broken.png', name: '  ngọc ' } })
    await wrapper.get('img').trigger('error')
    expect(wrapper.find('img').exists()).toBe(false)
    expect(wrapper.text()).toBe('N')
    await wrapper.setProps({ src: 'https://cdn.example.com/ok.png' })
    expect(wrapper.get('img').attributes('src')).toBe('https://cdn.example.com/ok.png')
  })

  it.each(['javascript:alert(1)', 'data:text/html,<b>x</b>', 'file:///etc/passwd', '/relative.png'])('never loads %j, and shows the initial', (src) => {
    const wrapper = mount(AppAvatar, { props: { src, name: 'An' } })
    expect(wrapper.find('img').exists()).toBe(false)
    expect(wrapper.text()).toBe('A')
  })

  it('takes the initial from the first character that shows', () => {
    expect(mount(AppAvatar, { props: { name: '\u200b\ufeffbình' } }).text()).toBe('B')
    expect(mount(AppAvatar, { props: { name: '\u200b\u200d' } }).text()).toBe('?')
  })

  it.each([
    [null, '?'],
    ['   ', '?'],
    ['Đức', 'Đ'],
  ])('name %j shows %j', (name, initial) => {
    expect(mount(AppAvatar, { props: { name } }).text()).toBe(initial)
  })
})
