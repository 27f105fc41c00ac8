import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import AppTimepicker from './AppTimepicker.vue'

afterEach(() => {
  document.body.innerHTML = ''
})

const option = (column: 'Giờ' | 'Phút', text: string) => {
  const heading = Array.from(document.querySelectorAll('p')).find((p) => p.textContent === column)!
  return Array.from(heading.nextElementSibling!.querySelectorAll<HTMLButtonElement>('[role="option"]')).find((b) => b.textContent?.trim() === text)!
}

describe('AppTimepicker', () => {
  it('opens an empty value at 08:00, emits nothing until a click, then 08:30; stays open', async () => {
    const wrapper = mount(AppTimepicker, {
      attachTo: document.body,
      props: { standalone: true, modelValue: '', 'onUpdate:modelValue': (value: string) => wrapper.setProps({ modelValue: value }) },
    })
    expect(wrapper.get('button').text()).toBe('00:00')
    await wrapper.get('button').trigger('click')
    expect(option('Giờ', '08').getAttribute('aria-selected')).toBe('true')
    expect(option('Phút', '00').getAttribute('aria-selected')).toBe('true')
    expect(wrapper.emitted('update:modelValue')).toBeUndefined()
    option('Phút', '30').click()
    await wrapper.vm.$nextTick()
    expect(wrapper.emitted('update:modelValue')).toEqual([['08:30']])
    option('Giờ', '23').click()
    await wrapper.vm.$nextTick()
    expect(wrapper.props('modelValue')).toBe('23:30')
    expect(document.querySelector('[role="dialog"]')).not.toBeNull()
    wrapper.unmount()
  })

  it('offers every hour and minute within bounds', async () => {
    const wrapper = mount(AppTimepicker, { attachTo: document.body, props: { standalone: true, modelValue: '17:45' } })
    await wrapper.get('button').trigger('click')
    expect(document.querySelectorAll('[role="option"]')).toHaveLength(24 + 60)
    expect(option('Giờ', '17').getAttribute('aria-selected')).toBe('true')
    expect(option('Phút', '45').getAttribute('aria-selected')).toBe('true')
    wrapper.unmount()
  })
})
