import { mount } from '@vue/test-utils'
import { describe, expect, it, vi } from 'vitest'
import AppIconButton from './AppIconButton.vue'

describe('AppIconButton', () => {
  it('puts names, data and listeners on the button and layout classes on the wrapper', async () => {
    const onClick = vi.fn()
    const wrapper = mount(AppIconButton, {
      props: { icon: 'fa-solid fa-trash', tooltip: 'Xóa' },
      attrs: { class: 'ml-2', 'aria-label': 'Xóa ảnh 2', 'data-testid': 'delete-photo', onClick },
    })
    const button = wrapper.get('button')
    expect(button.attributes('aria-label')).toBe('Xóa ảnh 2')
    expect(button.attributes('data-testid')).toBe('delete-photo')
    expect(wrapper.classes()).toContain('ml-2')
    expect(button.classes()).not.toContain('ml-2')
    await button.trigger('click')
    expect(onClick).toHaveBeenCalledOnce()
  })

  it('is named by its tooltip when given no name', () => {
    const wrapper = mount(AppIconButton, { props: { icon: 'fa-solid fa-pen', tooltip: 'Sửa' } })
    expect(wrapper.get('button').attributes('aria-label')).toBe('Sửa')
  })
})
