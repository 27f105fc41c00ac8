import { beforeEach, describe, expect, it } from 'vitest'
import { nextTick } from 'vue'
import { createMemoryHistory, createRouter } from 'vue-router'
import { setupAnalytics } from './analytics'

function makeRouter() {
  return createRouter({
    history: createMemoryHistory(),
    routes: [
      { path: '/', component: { render: () => null } },
      { path: '/customers/:id', component: { render: () => null } },
    ],
  })
}

function gtagScripts(): HTMLScriptElement[] {
  return [...document.querySelectorAll<HTMLScriptElement>('script')].filter((s) => s.src.includes('googletagmanager'))
}

describe('analytics', () => {
  beforeEach(() => {
    for (const s of gtagScripts()) s.remove()
    delete window.dataLayer
    delete window.gtag
  })

  it('does nothing at all when the measurement id is empty', async () => {
    const router = makeRouter()
    expect(setupAnalytics({ measurementId: '', router })).toBe(false)
    await router.push('/customers/1')
    expect(gtagScripts()).toHaveLength(0)
    expect(window.dataLayer).toBeUndefined()
  })

  it('loads the tag, configures it without automatic page views and records each navigation', async () => {
    const router = makeRouter()
    const now = new Date('2026-04-01T00:00:00.000Z')
    document.title = 'Clinora'
    expect(setupAnalytics({ measurementId: 'G-TEST123', router, now: () => now })).toBe(true)
    const [script] = gtagScripts()
    expect(script?.src).toBe('https://www.googletagmanager.com/gtag/js?id=G-TEST123')
    expect(script?.async).toBe(true)

    await router.push('/customers/7?tab=pets')
    await nextTick()
    const calls = (window.dataLayer ?? []).map((entry) => Array.from(entry as ArrayLike<unknown>))
    expect(calls).toEqual([
      ['js', now],
      ['config', 'G-TEST123', { send_page_view: false }],
      ['event', 'page_view', { page_path: '/customers/7', page_title: 'Clinora' }],
    ])
  })
})
