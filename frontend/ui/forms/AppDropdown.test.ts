import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import type { AppDropdownValue } from '../types'
import AppDropdown from './AppDropdown.vue'

const options = [
  { label: 'Chó', value: 'DOG' },
  { label: 'Mèo', value: 'CAT' },
  { label: 'Chim cảnh', value: 'BIRD' },
]

function mountDropdown(props: Record<string, unknown>) {
  const wrapper = mount(AppDropdown, {
    attachTo: document.body,
    props: {
      options,
      ...props,
      'onUpdate:modelValue': (value: AppDropdownValue): void => {
        void wrapper.setProps({ modelValue: value })
      },
    },
  })
  return wrapper
}

const rows = () => Array.from(document.querySelectorAll<HTMLElement>('[role="option"]'))
const rowTexts = () => rows().map((row) => row.textContent?.trim())

afterEach(() => {
  document.body.innerHTML = ''
})

describe('AppDropdown', () => {
  it('multiple: placeholder when empty, then labels in option order whatever the click order; stays open', async () => {
    const wrapper = mountDropdown({ multiple: true, modelValue: [], placeholder: 'Chọn loài' })
    expect(wrapper.get('button').text()).toBe('Chọn loài')
    await wrapper.get('button').trigger('click')
    rows()[2]?.click()
    await wrapper.vm.$nextTick()
    rows()[0]?.click()
    await wrapper.vm.$nextTick()
    expect(wrapper.props('modelValue')).toEqual(['BIRD', 'DOG'])
    expect(wrapper.get('button').text()).toBe('Chó, Chim cảnh')
    expect(rows()).toHaveLength(3)
    expect(rows().map((row) => row.getAttribute('aria-selected'))).toEqual(['true', 'false', 'true'])
    rows()[0]?.click()
    await wrapper.vm.$nextTick()
    expect(wrapper.props('modelValue')).toEqual(['BIRD'])
    wrapper.unmount()
  })

  it('single: emits the value and closes', async () => {
    const wrapper = mountDropdown({ modelValue: null, placeholder: 'Chọn' })
    await wrapper.get('button').trigger('click')
    rows()[1]?.click()
    await wrapper.vm.$nextTick()
    expect(wrapper.emitted('update:modelValue')?.[0]).toEqual(['CAT'])
    expect(rows()).toHaveLength(0)
    expect(wrapper.get('button').text()).toBe('Mèo')
    wrapper.unmount()
  })

  it('searches ignoring diacritics and case, and says why the list is empty', async () => {
    const wrapper = mountDropdown({ searchable: true, modelValue: null })
    await wrapper.get('button').trigger('click')
    const search = document.querySelector<HTMLInputElement>('input[placeholder="Tìm kiếm..."]')!
    expect(document.activeElement).toBe(search)
    search.value = 'MEO'
    search.dispatchEvent(new Event('input'))
    await wrapper.vm.$nextTick()
    expect(rowTexts()).toEqual(['Mèo'])
    search.value = 'cc'
    search.dispatchEvent(new Event('input'))
    await wrapper.vm.$nextTick()
    expect(rowTexts()).toEqual(['Chim cảnh'])
    search.value = 'xyz'
    search.dispatchEvent(new Event('input'))
    await wrapper.vm.$nextTick()
    expect(document.body.textContent).toContain('Không tìm thấy kết quả')
    wrapper.unmount()
  })

  it('says "Không có lựa chọn" without options', async () => {
    const wrapper = mountDropdown({ options: [], modelValue: null })
    await wrapper.get('button').trigger('click')
    expect(document.body.textContent).toContain('Không có lựa chọn')
    wrapper.unmount()
  })

  it('works from the keyboard: arrows move, Enter picks, Escape closes back to the trigger', async () => {
    const wrapper = mountDropdown({ modelValue: 'DOG' })
    const trigger = wrapper.get('button').element as HTMLButtonElement
    trigger.focus()
    await wrapper.get('button').trigger('keydown', { key: 'ArrowDown' })
    await new Promise((resolve) => setTimeout(resolve, 0))
    const list = document.querySelector<HTMLElement>('[role="listbox"]')!
    list.dispatchEvent(new KeyboardEvent('keydown', { key: 'ArrowDown', bubbles: true }))
    list.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }))
    await wrapper.vm.$nextTick()
    expect(wrapper.props('modelValue')).toBe('CAT')
    expect(document.activeElement).toBe(trigger)

    await wrapper.get('button').trigger('click')
    document.querySelector<HTMLElement>('[role="listbox"]')!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))
    await wrapper.vm.$nextTick()
    expect(rows()).toHaveLength(0)
    expect(document.activeElement).toBe(trigger)
    wrapper.unmount()
  })

  it('closes on a click outside', async () => {
    const wrapper = mountDropdown({ modelValue: null })
    await wrapper.get('button').trigger('click')
    expect(rows()).toHaveLength(3)
    document.body.dispatchEvent(new Event('pointerdown', { bubbles: true }))
    await wrapper.vm.$nextTick()
    expect(rows()).toHaveLength(0)
    wrapper.unmount()
  })
})
