import { describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import { MODULE_RELOAD_MARKER_KEY, installModuleReload, isModuleLoadError, shouldReloadFor } from './moduleReload'

describe('isModuleLoadError', () => {
  it.each([
    ['Failed to fetch dynamically imported module: /assets/x.js', true],
    ['error loading dynamically imported module', true],
    ['Importing a module script failed.', true],
    ['Unable to preload CSS for /assets/a.css', true],
    ['Cannot read properties of undefined', false],
  ])('%s → %s', (message, expected) => {
    expect(isModuleLoadError(new Error(message))).toBe(expected)
  })

  it('ignores values that are not errors', () => {
    expect(isModuleLoadError('Failed to fetch dynamically imported module')).toBe(false)
  })
})

describe('reload after a failed module load', () => {
  function setup(now: { value: number }) {
    const storage = window.sessionStorage
    storage.clear()
    const reload = vi.fn()
    const onUnrecovered = vi.fn()
    const router = createRouter({
      history: createMemoryHistory(),
      routes: [
        { path: '/', component: { render: () => null } },
        { path: '/broken', component: () => Promise.reject(new TypeError('Failed to fetch dynamically imported module: /assets/b.js')) },
      ],
    })
    installModuleReload(router, { storage, reload, now: () => now.value, onUnrecovered })
    return { router, reload, onUnrecovered, storage }
  }

  it('reloads at the target once, then gives up instead of looping', async () => {
    const now = { value: 1_000 }
    const { router, reload, onUnrecovered } = setup(now)
    await router.push('/').catch(() => {})
    await router.push('/broken?tab=2').catch(() => {})
    expect(reload).toHaveBeenCalledWith('/broken?tab=2')
    now.value += 2_000
    await router.push('/broken?tab=2').catch(() => {})
    expect(reload).toHaveBeenCalledOnce()
    expect(onUnrecovered).toHaveBeenCalledOnce()
  })

  it('allows a new reload after a successful navigation or some time', () => {
    const storage = window.sessionStorage
    storage.setItem(MODULE_RELOAD_MARKER_KEY, JSON.stringify({ path: '/a', at: 0 }))
    expect(shouldReloadFor('/a', storage, 1_000)).toBe(false)
    expect(shouldReloadFor('/b', storage, 1_000)).toBe(true)
    expect(shouldReloadFor('/a', storage, 60_000)).toBe(true)
  })
})
