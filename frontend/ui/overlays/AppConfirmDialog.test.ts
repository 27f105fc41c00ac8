import { flushPromises, mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import AppConfirmDialog from './AppConfirmDialog.vue'
import { ConfirmDialogService } from '../services/ConfirmDialogService'

afterEach(() => {
  ConfirmDialogService.handleCancel()
  document.body.innerHTML = ''
})

const buttonNamed = (name: string) => Array.from(document.querySelectorAll<HTMLButtonElement>('button')).find((b) => b.textContent?.trim() === name)

describe('AppConfirmDialog', () => {
  it('runs the action with a busy confirm button and closes when it finishes', async () => {
    const wrapper = mount(AppConfirmDialog, { attachTo: document.body })
    let finish!: () => void
    const action = vi.fn(() => new Promise<void>((resolve) => (finish = resolve)))
    ConfirmDialogService.confirmAction({ title: 'Xóa dịch vụ', message: 'Xóa "Tắm spa"?', confirmText: 'Xóa', variant: 'danger' }, action)
    await wrapper.vm.$nextTick()
    expect(document.body.textContent).toContain('Xóa "Tắm spa"?')
    expect(buttonNamed('Huỷ')).toBeDefined()
    buttonNamed('Xóa')!.click()
    await wrapper.vm.$nextTick()
    expect(action).toHaveBeenCalledOnce()
    expect(buttonNamed('Xóa')!.disabled).toBe(true)
    expect(buttonNamed('Xóa')!.className).toContain('bg-rose-600')
    finish()
    await flushPromises()
    expect(document.querySelector('[role="dialog"]')).toBeNull()
    wrapper.unmount()
  })

  it('closes and stops the spinner when the action throws', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => {})
    const wrapper = mount(AppConfirmDialog, { attachTo: document.body })
    ConfirmDialogService.confirmAction({ title: 'T', message: 'M' }, () => Promise.reject(new Error('500')))
    await wrapper.vm.$nextTick()
    buttonNamed('Xác nhận')!.click()
    await flushPromises()
    expect(ConfirmDialogService.state.value).toMatchObject({ show: false, loading: false })
    wrapper.unmount()
  })

  it('the cross cancels without running the action', async () => {
    const wrapper = mount(AppConfirmDialog, { attachTo: document.body })
    const action = vi.fn()
    ConfirmDialogService.confirmAction({ title: 'T', message: 'M' }, action)
    await wrapper.vm.$nextTick()
    document.querySelector<HTMLButtonElement>('button[aria-label="Đóng"]')!.click()
    await flushPromises()
    expect(action).not.toHaveBeenCalled()
    expect(ConfirmDialogService.state.value.show).toBe(false)
    wrapper.unmount()
  })
})
