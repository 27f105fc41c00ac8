import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import type { AppComboBoxValue } from '../types'
import AppComboBox from './AppComboBox.vue'

const options = [
  { label: 'Sốt', value: 'Sốt' },
  { label: 'Nôn', value: 'Nôn' },
  { label: 'Đau bụng', value: 'Đau bụng' },
]

function mountCombo(props: Record<string, unknown>) {
  const wrapper = mount(AppComboBox, {
    attachTo: document.body,
    props: {
      options,
      ...props,
      'onUpdate:modelValue': (value: AppComboBoxValue): void => {
        void wrapper.setProps({ modelValue: value })
      },
    },
  })
  return wrapper
}

const search = () => document.querySelector<HTMLInputElement>('input[placeholder="Tìm kiếm hoặc nhập mới..."]')!
const rowTexts = () => Array.from(document.querySelectorAll('[role="option"]')).map((row) => row.textContent?.trim())

async function typeSearch(wrapper: { vm: { $nextTick: () => Promise<void> } }, text: string) {
  search().value = text
  search().dispatchEvent(new Event('input'))
  await wrapper.vm.$nextTick()
}

async function pressEnter(wrapper: { vm: { $nextTick: () => Promise<void> } }) {
  search().dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true, cancelable: true }))
  await wrapper.vm.$nextTick()
}

afterEach(() => {
  document.body.innerHTML = ''
})

describe('AppComboBox', () => {
  it('offers no "Thêm" row for a folded match and Enter picks the only row', async () => {
    const wrapper = mountCombo({ modelValue: '' })
    await wrapper.get('[role="button"]').trigger('click')
    expect(document.activeElement).toBe(search())
    await typeSearch(wrapper, 'sot')
    expect(rowTexts()).toEqual(['Sốt'])
    await pressEnter(wrapper)
    expect(wrapper.props('modelValue')).toBe('Sốt')
    wrapper.unmount()
  })

  it('"d" does not match Đ; Enter adds the typed text', async () => {
    const wrapper = mountCombo({ modelValue: '' })
    await wrapper.get('[role="button"]').trigger('click')
    await typeSearch(wrapper, ' Ho khan ')
    expect(rowTexts()).toEqual(['Thêm "Ho khan"'])
    await typeSearch(wrapper, 'd')
    expect(rowTexts()).toEqual(['Thêm "d"'])
    await typeSearch(wrapper, 'Ho khan')
    await pressEnter(wrapper)
    expect(wrapper.props('modelValue')).toBe('Ho khan')
    expect(wrapper.get('[role="button"]').text()).toContain('Ho khan')
    wrapper.unmount()
  })

  it('multiple: appends, clears the search, keeps focus, and chips remove without opening', async () => {
    const wrapper = mountCombo({ multiple: true, modelValue: [], placeholder: 'Triệu chứng' })
    await wrapper.get('[role="button"]').trigger('click')
    await typeSearch(wrapper, 'non')
    await pressEnter(wrapper)
    await typeSearch(wrapper, 'Ho')
    await pressEnter(wrapper)
    expect(wrapper.props('modelValue')).toEqual(['Nôn', 'Ho'])
    expect(search().value).toBe('')
    expect(rowTexts()).toEqual(['Sốt', 'Đau bụng'])
    await typeSearch(wrapper, 'ho')
    expect(rowTexts()).toEqual([])
    expect(document.body.textContent).toContain('Không có lựa chọn')

    document.body.dispatchEvent(new Event('pointerdown', { bubbles: true }))
    await wrapper.vm.$nextTick()
    await wrapper.get('button[aria-label="Xóa Nôn"]').trigger('click')
    expect(wrapper.props('modelValue')).toEqual(['Ho'])
    expect(search()).toBeNull()
    wrapper.unmount()
  })

  it('multiple: an option row beside a typed value equal after folding still adds itself', async () => {
    const wrapper = mountCombo({ multiple: true, modelValue: ['sot'] })
    await wrapper.get('[role="button"]').trigger('click')
    const row = Array.from(document.querySelectorAll<HTMLElement>('[role="option"]')).find((item) => item.textContent?.trim() === 'Sốt')!
    row.click()
    await wrapper.vm.$nextTick()
    expect(wrapper.props('modelValue')).toEqual(['sot', 'Sốt'])
    wrapper.unmount()
  })

  it('disabled: shows a not-allowed pointer and does not open', async () => {
    const wrapper = mountCombo({ modelValue: '', disabled: true })
    const trigger = wrapper.get('[role="button"]')
    expect(trigger.classes()).toContain('cursor-not-allowed')
    expect(trigger.classes()).not.toContain('cursor-pointer')
    await trigger.trigger('click')
    expect(search()).toBeNull()
    wrapper.unmount()
  })
})
