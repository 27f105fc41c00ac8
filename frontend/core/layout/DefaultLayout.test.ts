import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'
import { createFakeBackend, reply } from '../api/testing/fakeBackend'
import { createApiClient, setApiClient } from '../app/installApi'
import { useAuthStore } from '../session/authStore'
import type { AuthUser } from '../session/types'
import DefaultLayout from './DefaultLayout.vue'
import { enable } from './pushRegistration'

vi.mock('./pushRegistration', () => ({ enable: vi.fn(async () => {}) }))

const lan: AuthUser = {
  email: 'lan@clinic.vn',
  fullName: 'Lan',
  avatarUrl: null,
  providers: [{ providerId: 'p1', providerName: 'An Bình', staffRole: 'OWNER' }],
}

async function mountLayout(signedIn: AuthUser | null = null) {
  const pinia = createPinia()
  setActivePinia(pinia)
  if (signedIn) useAuthStore(pinia).setUser(signedIn)
  const router = createRouter({
    history: createMemoryHistory(),
    routes: [{ path: '/:rest(.*)*', component: defineComponent({ render: () => null }) }],
  })
  await router.push('/')
  const wrapper = mount(DefaultLayout, { global: { plugins: [pinia, router] } })
  return { wrapper, auth: useAuthStore(pinia) }
}

describe('DefaultLayout push start', () => {
  beforeEach(() => {
    const backend = createFakeBackend(() => reply(200, { name: 'An Bình' }))
    setApiClient(createApiClient({ baseUrl: 'http://backend.test', fetch: backend.fetch }))
    vi.mocked(enable).mockClear()
  })
  afterEach(() => setApiClient(null))

  it('starts push for the user shown at mount', async () => {
    const { wrapper } = await mountLayout(lan)
    await flushPromises()
    expect(enable).toHaveBeenCalledTimes(1)
    wrapper.unmount()
  })

  it('starts push again when a user signs in while it is shown', async () => {
    const { wrapper, auth } = await mountLayout()
    await flushPromises()
    expect(enable).not.toHaveBeenCalled()
    auth.setUser(lan)
    await flushPromises()
    expect(enable).toHaveBeenCalledTimes(1)
    auth.setUser({ ...lan, fullName: 'Lan Nguyễn' })
    await flushPromises()
    expect(enable).toHaveBeenCalledTimes(1)
    wrapper.unmount()
  })
})
