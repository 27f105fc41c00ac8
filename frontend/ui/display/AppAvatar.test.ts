import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import AppAvatar from './AppAvatar.vue'

describe('AppAvatar', () => {
  it('shows the initial after the picture fails, and tries a new src again', async () => {
    const wrapper = mount(AppAvatar, { props: { src: '/broken.png', name: '  ngọc ' } })
    await wrapper.get('img').trigger('error')
    expect(wrapper.find('img').exists()).toBe(false)
    expect(wrapper.text()).toBe('N')
    await wrapper.setProps({ src: '/ok.png' })
    expect(wrapper.get('img').attributes('src')).toBe('/ok.png')
  })

  it.each([
    [null, '?'],
    ['   ', '?'],
    ['Đức', 'Đ'],
  ])('name %j shows %j', (name, initial) => {
    expect(mount(AppAvatar, { props: { name } }).text()).toBe(initial)
  })
})
