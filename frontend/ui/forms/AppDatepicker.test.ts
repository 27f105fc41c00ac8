import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import AppDatepicker from './AppDatepicker.vue'
import type { AppDatepickerValue, DateRangeValue } from '../types'

function mountPicker(props: Record<string, unknown>) {
  const wrapper = mount(AppDatepicker, {
    attachTo: document.body,
    props: {
      ...props,
      'onUpdate:modelValue': (value: AppDatepickerValue): void => {
        void wrapper.setProps({ modelValue: value })
      },
    },
  })
  return wrapper
}

const dayButton = (day: number) => document.querySelector<HTMLButtonElement>(`[data-day="${day}"]`)
const days = (value: unknown) => (value as DateRangeValue).map((date) => date?.getDate() ?? null)

afterEach(() => {
  document.body.innerHTML = ''
})

describe('AppDatepicker', () => {
  it('range: 10 then 5 yields [5, 10] and closes; a third click starts again', async () => {
    const wrapper = mountPicker({ mode: 'range', modelValue: [new Date(2026, 2, 1), new Date(2026, 2, 2)] })
    await wrapper.get('button').trigger('click')
    expect(document.body.textContent).toContain('Tháng 3, 2026')
    dayButton(10)!.click()
    await wrapper.vm.$nextTick()
    expect(days(wrapper.props('modelValue'))).toEqual([10, null])
    dayButton(5)!.click()
    await wrapper.vm.$nextTick()
    expect(days(wrapper.props('modelValue'))).toEqual([5, 10])
    expect(dayButton(5)).toBeNull()
    expect(wrapper.get('button').text()).toBe('05/03/2026 - 10/03/2026')
    await wrapper.get('button').trigger('click')
    dayButton(20)!.click()
    await wrapper.vm.$nextTick()
    expect(days(wrapper.props('modelValue'))).toEqual([20, null])
    wrapper.unmount()
  })

  it('days before minDate are disabled; today can be picked', async () => {
    const today = new Date()
    const wrapper = mountPicker({ mode: 'single', modelValue: null, minDate: today })
    expect(wrapper.get('button').text()).toBe('Chọn ngày')
    await wrapper.get('button').trigger('click')
    if (today.getDate() > 1) expect(dayButton(today.getDate() - 1)!.disabled).toBe(true)
    dayButton(today.getDate())!.click()
    await wrapper.vm.$nextTick()
    const picked = wrapper.props('modelValue') as Date
    expect(picked.getDate()).toBe(today.getDate())
    expect(picked.getHours()).toBe(0)
    wrapper.unmount()
  })

  it('Escape closes the calendar and returns focus to the trigger', async () => {
    const wrapper = mountPicker({ mode: 'range', modelValue: [null, null] })
    const trigger = wrapper.get('button').element as HTMLButtonElement
    trigger.focus()
    await wrapper.get('button').trigger('click')
    await new Promise((resolve) => setTimeout(resolve, 0))
    expect(document.activeElement?.getAttribute('aria-label')).toMatch(/^\d{2}\/\d{2}\/\d{4}$/)
    document.querySelector('[role="dialog"]')!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))
    await wrapper.vm.$nextTick()
    expect(document.querySelector('[role="dialog"]')).toBeNull()
    expect(document.activeElement).toBe(trigger)
    wrapper.unmount()
  })
})
