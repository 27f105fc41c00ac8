import { flushPromises, mount } from '@vue/test-utils'
import { createPinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory } from 'vue-router'
import App from './App.vue'
import { appError, clearAppError, showAppError } from './app/appError'
import { reply, createFakeBackend } from './api/testing/fakeBackend'
import { createApiClient, setApiClient } from './app/installApi'
import { createAppRouter } from './router'
import { installRouteGuard } from './router/guard'
import { useAuthStore } from './session/authStore'

async function mountAt(path: string) {
  const pinia = createPinia()
  const router = createAppRouter(createMemoryHistory())
  installRouteGuard(router, { session: () => useAuthStore(pinia), hasStoredSession: () => true })
  await router.push(path)
  const wrapper = mount(App, { global: { plugins: [pinia, router] }, attachTo: document.body })
  return { wrapper, router }
}

describe('application root', () => {
  beforeEach(() => {
    const backend = createFakeBackend((request) =>
      new URL(request.url).pathname === '/api/v1/auth/me'
        ? reply(200, { email: 'lan@clinic.vn', fullName: 'Lan', avatarUrl: null, providers: [] })
        : reply(200, { name: 'Phòng khám thú y An Bình', providerType: 'VET_CLINIC' }),
    )
    setApiClient(createApiClient({ baseUrl: 'http://backend.test', fetch: backend.fetch }))
    localStorage.setItem('auth_token', 'access')
    localStorage.setItem('auth_refresh_token', 'refresh')
    document.title = 'Clinora'
  })
  afterEach(() => {
    setApiClient(null)
    localStorage.clear()
    clearAppError()
    document.body.innerHTML = ''
  })

  it('shows the loading view until the sign-in state is restored', () => {
    const pinia = createPinia()
    const router = createAppRouter(createMemoryHistory())
    const wrapper = mount(App, { global: { plugins: [pinia, router] } })
    // rehydrate runs on mount; before it completes only the loading view is there.
    expect(wrapper.text()).toContain('Đang tải...')
    wrapper.unmount()
  })

  it('frames a main-layout screen with the sidebar and header', async () => {
    const { wrapper } = await mountAt('/customers')
    await vi.waitFor(() => expect(wrapper.find('[data-route-name="customers"]').exists()).toBe(true))
    expect(wrapper.find('[data-testid="layout-sidebar"]').exists()).toBe(true)
    expect(wrapper.find('[data-testid="layout-header"]').exists()).toBe(true)
    wrapper.unmount()
  })

  it('shows the receipt alone, without the sidebar', async () => {
    const { wrapper } = await mountAt('/appointments/5/receipt')
    await vi.waitFor(() => expect(wrapper.find('[data-route-name="appointments-id-receipt"]').exists()).toBe(true))
    expect(wrapper.find('[data-testid="layout-sidebar"]').exists()).toBe(false)
    wrapper.unmount()
  })

  it('shows the not-found view with the path and sets the error title while it shows', async () => {
    const { wrapper, router } = await mountAt('/khong-co')
    await vi.waitFor(() => expect(wrapper.text()).toContain('Page not found: /khong-co'))
    expect(wrapper.text()).toContain('404')
    expect(wrapper.find('a[href="/"]').text()).toBe('Go back home')
    expect(document.title).toBe('404 - Page not found: /khong-co | Clinora')
    await router.push('/')
    await flushPromises()
    await vi.waitFor(() => expect(wrapper.find('[data-route-name="index"]').exists()).toBe(true))
    expect(document.title).toBe('Clinora')
    wrapper.unmount()
  })

  it('replaces the application with the server-error view on a fatal error', async () => {
    const { wrapper } = await mountAt('/')
    showAppError(new Error('boom'))
    expect(appError.value?.statusCode).toBe(500)
    await vi.waitFor(() => expect(wrapper.text()).toContain('boom'))
    expect(wrapper.text()).toContain('500')
    expect(document.title).toBe('500 - Internal Server Error | Clinora')
    expect(wrapper.find('a').exists()).toBe(false)
    wrapper.unmount()
  })
})
