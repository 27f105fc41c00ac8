import { mount } from '@vue/test-utils'
import { describe, expect, it } from 'vitest'
import AppInput from './AppInput.vue'

function mountInput(props: Record<string, unknown>) {
  const wrapper = mount(AppInput, {
    attachTo: document.body,
    props: { standalone: true, ...props, 'onUpdate:modelValue': (value: string) => wrapper.setProps({ modelValue: value }) },
  })
  return wrapper
}

function typeInto(element: HTMLInputElement, text: string, caret = text.length): void {
  element.value = text
  element.setSelectionRange(caret, caret)
  element.dispatchEvent(new Event('input'))
}

describe('AppInput', () => {
  it('ties the caption to the input through name', () => {
    const wrapper = mountInput({ name: 'phone', label: 'Số điện thoại' })
    expect(wrapper.get('label').attributes('for')).toBe('phone')
    expect(wrapper.get('input').attributes()).toMatchObject({ id: 'phone', name: 'phone' })
    wrapper.unmount()
  })

  it('shows the error in rose under the control and marks the input invalid', () => {
    const wrapper = mountInput({ name: 'price', errorMessage: 'Bắt buộc' })
    expect(wrapper.get('input').attributes('aria-invalid')).toBe('true')
    expect(wrapper.get('p').text()).toBe('Bắt buộc')
    expect(wrapper.get('p').classes()).toContain('text-rose-600')
    wrapper.unmount()
  })

  describe('number type', () => {
    it.each(['1e309', '-3', '12,5', 'abc'])('hands %j over exactly as typed, so the screen can refuse it', async (typed) => {
      const wrapper = mountInput({ type: 'number', modelValue: '' })
      const input = wrapper.get('input').element
      typeInto(input, typed)
      await wrapper.vm.$nextTick()
      expect(wrapper.emitted('update:modelValue')?.at(-1)).toEqual([typed])
      expect(input.value).toBe(typed)
      expect(input.getAttribute('inputmode')).toBe('decimal')
      wrapper.unmount()
    })
  })

  describe('currency format', () => {
    it('shows 1500000 grouped, forced to a numeric text field', () => {
      const wrapper = mountInput({ format: 'currency', type: 'number', modelValue: '1500000' })
      const input = wrapper.get('input')
      expect((input.element as HTMLInputElement).value).toBe('1.500.000')
      expect(input.attributes()).toMatchObject({ type: 'text', inputmode: 'numeric' })
      wrapper.unmount()
    })

    it.each(['1.500.000x', '-500', '1e309'])('keeps %j as typed rather than turning it into another amount', async (typed) => {
      const wrapper = mountInput({ format: 'currency', modelValue: '1500000' })
      const input = wrapper.get('input').element as HTMLInputElement
      typeInto(input, typed)
      await wrapper.vm.$nextTick()
      expect(wrapper.props('modelValue')).toBe(typed)
      expect(input.value).toBe(typed)
      wrapper.unmount()
    })

    it('keeps the caret after a digit inserted in the middle though a dot moves', async () => {
      const wrapper = mountInput({ format: 'currency', modelValue: '1500000' })
      const input = wrapper.get('input').element as HTMLInputElement
      input.focus()
      typeInto(input, '1.5900.000', 4)
      await wrapper.vm.$nextTick()
      expect(input.value).toBe('15.900.000')
      expect(wrapper.props('modelValue')).toBe('15900000')
      expect(input.selectionStart).toBe(4)
      wrapper.unmount()
    })

    it('yields the empty string when every digit is deleted', async () => {
      const wrapper = mountInput({ format: 'currency', modelValue: '50' })
      typeInto(wrapper.get('input').element as HTMLInputElement, '')
      expect(wrapper.emitted('update:modelValue')?.at(-1)).toEqual([''])
      wrapper.unmount()
    })
  })

  it('keeps what was typed in a plain field across a re-render', async () => {
    const wrapper = mountInput({ modelValue: '' })
    typeInto(wrapper.get('input').element as HTMLInputElement, 'Milo')
    await wrapper.setProps({ label: 'Tên thú cưng' })
    expect((wrapper.get('input').element as HTMLInputElement).value).toBe('Milo')
    wrapper.unmount()
  })
})
