import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it } from 'vitest'
import { ref, type Component, type Ref } from 'vue'
import { APP_FORM_KEY, type FormContext } from '../utils/formField'
import AppInput from './AppInput.vue'
import AppSwitch from './AppSwitch.vue'
import AppTimepicker from './AppTimepicker.vue'

/** A validated form holding one field per registered name, each with two errors. */
function fakeForm(values: Record<string, unknown>) {
  const registered: string[] = []
  const fields: Record<string, Ref<unknown>> = {}
  const form: FormContext = {
    registerField(name) {
      registered.push(name)
      fields[name] = ref(values[name])
      return { value: fields[name], errors: ref([`${name} sai`, 'lỗi thứ hai']) }
    },
  }
  return { form, registered, fields }
}

const errorText = () => document.querySelector('p.text-rose-600')?.textContent

afterEach(() => {
  document.body.innerHTML = ''
})

describe('controls inside a validated form', () => {
  it.each([
    { control: 'AppInput', component: AppInput as Component, name: 'phone', unnamed: '__unnamed_field__', value: '0901', shown: (el: Element) => (el.querySelector('input') as HTMLInputElement).value, expected: '0901' },
    { control: 'AppSwitch', component: AppSwitch as Component, name: 'active', unnamed: '__unnamed_field__', value: true, shown: (el: Element) => el.querySelector('[role="switch"]')!.getAttribute('aria-checked'), expected: 'true' },
    { control: 'AppTimepicker', component: AppTimepicker as Component, name: 'start', unnamed: '__unnamed_time_field__', value: '09:15', shown: (el: Element) => el.querySelector('button')!.textContent!.trim(), expected: '09:15' },
  ])('$control registers under its name (else $unnamed) and shows the field value and first error', ({ component, name, unnamed, value, shown, expected }) => {
    for (const [props, key] of [
      [{ name }, name],
      [{}, unnamed],
    ] as const) {
      const { form, registered } = fakeForm({ [key]: value })
      const wrapper = mount(component, { attachTo: document.body, props, global: { provide: { [APP_FORM_KEY as symbol]: form } } })
      expect(registered).toEqual([key])
      expect(shown(wrapper.element)).toBe(expected)
      expect(errorText()).toBe(`${key} sai`)
      wrapper.unmount()
    }
  })

  it('writes into the form field, not the v-model', async () => {
    const { form, fields } = fakeForm({ active: false })
    const wrapper = mount(AppSwitch, { attachTo: document.body, props: { name: 'active' }, global: { provide: { [APP_FORM_KEY as symbol]: form } } })
    await wrapper.get('[role="switch"]').trigger('click')
    expect(fields.active?.value).toBe(true)
    expect(wrapper.emitted('update:modelValue')).toBeUndefined()
    wrapper.unmount()
  })
})

describe('AppSwitch standalone', () => {
  it('shows errorMessage under the switch and flips through the v-model', async () => {
    const wrapper = mount(AppSwitch, { attachTo: document.body, props: { standalone: true, name: 'sms', modelValue: false, errorMessage: 'Cần bật nhắc lịch' } })
    expect(errorText()).toBe('Cần bật nhắc lịch')
    expect(wrapper.get('[role="switch"]').attributes('aria-describedby')).toBe('sms-error')
    await wrapper.get('[role="switch"]').trigger('click')
    expect(wrapper.emitted('update:modelValue')).toEqual([[true]])
    wrapper.unmount()
  })
})
