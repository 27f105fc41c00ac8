import { flushPromises, mount } from '@vue/test-utils'
import { createPinia, setActivePinia } from 'pinia'
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { defineComponent, h } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'
import { createFakeBackend, reply } from '../api/testing/fakeBackend'
import { createApiClient, setApiClient } from '../app/installApi'
import { useAuthStore } from '../session/authStore'
import type { AuthUser } from '../session/types'
import DefaultLayout from './DefaultLayout.vue'
import { registerHeaderAction, registerSignedInHook } from './layoutExtensions'

const enable = vi.fn(async () => {})
registerSignedInHook({ id: 'push', run: enable })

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
    enable.mockClear()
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

describe('DefaultLayout extension points', () => {
  beforeEach(() => {
    setApiClient(createApiClient({ baseUrl: 'http://backend.test', fetch: createFakeBackend(() => reply(200, {})).fetch }))
  })
  afterEach(() => setApiClient(null))

  it('shows the header actions areas register, in their order, and drops one that unregisters', async () => {
    const action = (text: string) => () => h('button', { 'data-action': text }, text)
    const unregisterBell = registerHeaderAction({ id: 'bell', component: action('bell'), order: 2 })
    const unregisterHelp = registerHeaderAction({ id: 'help', component: action('help'), order: 1 })
    const { wrapper } = await mountLayout(lan)
    const shown = () => wrapper.findAll('[data-testid="notification-bell-slot"] [data-action]').map((node) => node.text())
    expect(shown()).toEqual(['help', 'bell'])
    unregisterHelp()
    await flushPromises()
    expect(shown()).toEqual(['bell'])
    unregisterBell()
    wrapper.unmount()
  })
})
