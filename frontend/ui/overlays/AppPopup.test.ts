import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import AppPopup from './AppPopup.vue'
import { UI_TEXTS_KEY, type UiTexts } from '../texts/uiTexts'

afterEach(() => {
  document.body.innerHTML = ''
})

const dialog = () => document.querySelector<HTMLElement>('[role="dialog"]')
const buttonNamed = (name: string) =>
  Array.from(document.querySelectorAll<HTMLButtonElement>('button')).find((b) => b.textContent?.trim() === name || b.getAttribute('aria-label') === name)!

function mountPopup(props: Record<string, unknown> = {}, texts?: () => Partial<UiTexts>) {
  return mount(AppPopup, {
    attachTo: document.body,
    global: texts ? { provide: { [UI_TEXTS_KEY as symbol]: texts } } : {},
    props: { modelValue: true, title: 'Thêm dịch vụ', ...props },
    slots: { default: '<input id="first-field" />' },
  })
}

describe('AppPopup', () => {
  it('is a labelled modal dialog', () => {
    const wrapper = mountPopup()
    expect(dialog()?.getAttribute('aria-modal')).toBe('true')
    expect(document.getElementById(dialog()!.getAttribute('aria-labelledby')!)?.textContent).toBe('Thêm dịch vụ')
    wrapper.unmount()
  })

  it.each([
    ['no text table: the Vietnamese defaults', {}, undefined, ['Hủy', 'Xác nhận']],
    ["the application's text table", {}, () => ({ cancel: 'Cancel', confirm: 'Confirm' }), ['Cancel', 'Confirm']],
    ['a partial table keeps the other default', {}, () => ({ confirm: 'Confirm' }), ['Hủy', 'Confirm']],
    ['texts passed as props win', { cancelText: 'Đóng', confirmText: 'Lưu' }, () => ({ cancel: 'Cancel', confirm: 'Confirm' }), ['Đóng', 'Lưu']],
  ] as const)('default button labels with %s', (_case, props, texts, [cancel, confirm]) => {
    const wrapper = mountPopup(props, texts)
    const footer = Array.from(document.querySelectorAll('footer button')).map((b) => b.textContent?.trim())
    expect(footer).toEqual([cancel, confirm])
    wrapper.unmount()
  })

  it('confirm only emits confirm; the screen decides when it closes', async () => {
    const wrapper = mountPopup({ confirmText: 'Lưu' })
    buttonNamed('Lưu').click()
    expect(wrapper.emitted('confirm')).toHaveLength(1)
    expect(wrapper.emitted('update:modelValue')).toBeUndefined()
    wrapper.unmount()
  })

  it.each([
    ['the cancel button', () => buttonNamed('Hủy').click()],
    ['the close cross', () => buttonNamed('Đóng').click()],
    ['the backdrop', () => document.querySelector<HTMLElement>('[data-popup-backdrop]')!.click()],
    ['Escape', () => dialog()!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true }))],
  ])('%s emits update:modelValue false, then cancel', (_name, act) => {
    const wrapper = mountPopup()
    act()
    expect(wrapper.emitted('update:modelValue')).toEqual([[false]])
    expect(wrapper.emitted('cancel')).toHaveLength(1)
    wrapper.unmount()
  })

  it.each([
    ['a click inside the box', () => dialog()!.click()],
    [
      // The browser sends the click of a drag from a field to the outside to the backdrop.
      'a press in a field released on the backdrop',
      () => {
        document.getElementById('first-field')!.dispatchEvent(new Event('pointerdown', { bubbles: true }))
        document.querySelector<HTMLElement>('[data-popup-backdrop]')!.click()
      },
    ],
  ])('%s does not close it', (_name, act) => {
    const wrapper = mountPopup()
    act()
    expect(wrapper.emitted('cancel')).toBeUndefined()
    expect(wrapper.emitted('update:modelValue')).toBeUndefined()
    wrapper.unmount()
  })

  it('a backdrop press after a drag that began inside still closes it', () => {
    const wrapper = mountPopup()
    const backdrop = document.querySelector<HTMLElement>('[data-popup-backdrop]')!
    document.getElementById('first-field')!.dispatchEvent(new Event('pointerdown', { bubbles: true }))
    backdrop.click()
    backdrop.dispatchEvent(new Event('pointerdown', { bubbles: true }))
    backdrop.click()
    expect(wrapper.emitted('cancel')).toHaveLength(1)
    wrapper.unmount()
  })

  it('while loading the default buttons are disabled but the cross still closes', () => {
    const wrapper = mountPopup({ loading: true })
    expect(buttonNamed('Hủy').disabled).toBe(true)
    expect(buttonNamed('Xác nhận').disabled).toBe(true)
    expect(buttonNamed('Xác nhận').querySelector('.fa-spin')).not.toBeNull()
    buttonNamed('Đóng').click()
    expect(wrapper.emitted('cancel')).toHaveLength(1)
    wrapper.unmount()
  })

  it('moves focus into the body on open and back to the opener on close', async () => {
    const opener = document.createElement('button')
    document.body.append(opener)
    opener.focus()
    const wrapper = mount(AppPopup, { attachTo: document.body, props: { modelValue: false, title: 'T' }, slots: { default: '<input id="first-field" />' } })
    await wrapper.setProps({ modelValue: true })
    await vi.waitFor(() => expect(document.activeElement?.id).toBe('first-field'))
    await wrapper.setProps({ modelValue: false })
    await vi.waitFor(() => expect(document.activeElement).toBe(opener))
    wrapper.unmount()
  })

  it.each([
    ['sm', 'max-w-[28rem]'],
    ['4xl', 'max-w-[64rem]'],
    ['weird', 'max-w-[48rem]'],
  ])('maxWidth %s → %s', (maxWidth, cls) => {
    const wrapper = mountPopup({ maxWidth })
    expect(dialog()!.className).toContain(cls)
    wrapper.unmount()
  })
})
