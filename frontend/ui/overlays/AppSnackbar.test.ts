import { mount } from '@vue/test-utils'
import { afterEach, describe, expect, it, vi } from 'vitest'
import AppSnackbar from './AppSnackbar.vue'
import { SnackbarQueue } from '../services/SnackbarQueue'

afterEach(() => {
  vi.useRealTimers()
  SnackbarQueue.messages.value = []
  document.body.innerHTML = ''
})

describe('AppSnackbar', () => {
  it('announces entries in a live region, newest last, and closes one with its cross', async () => {
    vi.useFakeTimers()
    const wrapper = mount(AppSnackbar, { attachTo: document.body })
    SnackbarQueue.success('Đã lưu')
    SnackbarQueue.error('Lỗi mạng')
    await wrapper.vm.$nextTick()
    const region = document.querySelector('[aria-live="polite"]')!
    expect(Array.from(region.querySelectorAll('p')).map((p) => p.textContent)).toEqual(['Đã lưu', 'Lỗi mạng'])
    expect(region.querySelector('[data-snackbar-type="error"]')?.getAttribute('role')).toBe('alert')
    region.querySelector<HTMLButtonElement>('button[aria-label="Đóng"]')!.click()
    expect(SnackbarQueue.messages.value.map((entry) => entry.message)).toEqual(['Lỗi mạng'])
    wrapper.unmount()
  })
})
