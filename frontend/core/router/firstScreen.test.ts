import { readFileSync } from 'node:fs'
import { join } from 'node:path'
import { beforeEach, describe, expect, it, vi } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import { prefetchFirstScreen } from './firstScreen'
import { routes } from './routes'

const prefetchLayout = vi.hoisted(() => vi.fn(() => Promise.resolve()))
vi.mock('../layout/layouts', () => ({ prefetchLayout }))
const promotePrefetchHints = vi.hoisted(() => vi.fn())
vi.mock('../app/prefetchHints', async (original) => ({
  ...(await original<typeof import('../app/prefetchHints')>()),
  promotePrefetchHints,
}))

/** The app's routes with a recording loader in place of each page. */
function routerWithLoaders() {
  const loads: string[] = []
  const prefetched: string[] = []
  const recorded = routes.map((route) => ({
    ...route,
    component: () => {
      loads.push(String(route.name))
      // A page module: its component, and a starter of its requests.
      return Promise.resolve({ default: { render: () => null }, prefetchPageData: () => prefetched.push(String(route.name)) })
    },
  }))
  const router = createRouter({ history: createMemoryHistory(), routes: recorded as typeof routes })
  return { router, loads, prefetched }
}

describe('prefetchFirstScreen', () => {
  beforeEach(() => {
    prefetchLayout.mockClear()
    promotePrefetchHints.mockClear()
  })

  it.each([
    ['signed in, addressed screen', true, '/customers/7?tab=pets', 'customers-id', 'default'],
    ['signed out, the sign-in page instead', false, '/reports', 'login', false],
    ['signed in on the sign-in page, home instead', true, '/login', 'index', 'default'],
    ['signed out invitation', false, '/invite/abc', 'invite-token', false],
  ])('%s', (_case, signedIn, address, screen, layout) => {
    const { router, loads } = routerWithLoaders()
    prefetchFirstScreen(router, signedIn, address)
    expect(loads).toEqual([screen])
    expect(prefetchLayout).toHaveBeenCalledWith(layout)
    // The start document's hints for that screen (the sign-in page's picture) become preloads.
    expect(promotePrefetchHints.mock.calls).toEqual([[`screen:${screen}`]])
  })

  it.each([
    ['signed in, addressed screen', true, '/customers/7', ['customers-id']],
    ['signed out: the sign-in page, no requests', false, '/reports', []],
    ['signed in on the sign-in page, sent home: not guessed', true, '/login', []],
    ['signed out invitation', false, '/invite/abc', []],
  ])('starts the requests of a signed-in first screen only: %s', async (_case, signedIn, address, expected) => {
    const { router, prefetched } = routerWithLoaders()
    prefetchFirstScreen(router, signedIn, address)
    await new Promise((resolve) => setTimeout(resolve, 0))
    expect(prefetched).toEqual(expected)
  })

  it('swallows a failed download; the navigation reports it', async () => {
    const { router } = routerWithLoaders()
    const failing = vi.fn(() => Promise.reject(new Error('offline')))
    router.addRoute({ path: '/broken', name: 'broken', component: failing })
    prefetchLayout.mockReturnValueOnce(Promise.reject(new Error('offline')))
    const unhandled = vi.fn()
    process.on('unhandledRejection', unhandled)
    prefetchFirstScreen(router, true, '/broken')
    await new Promise((resolve) => setTimeout(resolve, 0))
    process.off('unhandledRejection', unhandled)
    expect(failing).toHaveBeenCalledOnce()
    expect(unhandled).not.toHaveBeenCalled()
  })
})

describe('the start document’s screen hints', () => {
  it('name screens that exist', () => {
    const startDocument = readFileSync(join(import.meta.dirname, '../../index.html'), 'utf8')
    const named = [...startDocument.matchAll(/data-prefetch-group="screen:([^"]+)"/g)].map((match) => match[1])
    expect(named).toContain('login')
    for (const name of named) expect(routes.map((route) => route.name)).toContain(name)
  })
})
