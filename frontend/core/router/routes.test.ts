import { describe, expect, it } from 'vitest'
import { createMemoryHistory, createRouter } from 'vue-router'
import { APP_ROUTE_NAMES, NOT_FOUND_ROUTE_NAME, appRoutes, notFoundProps, routes } from './routes'

const router = createRouter({ history: createMemoryHistory(), routes, sensitive: false, strict: false })

describe('route table', () => {
  it('has the 21 screens, each loaded lazily', () => {
    expect(appRoutes.map((r) => r.name)).toEqual([...APP_ROUTE_NAMES])
    expect(appRoutes).toHaveLength(21)
    for (const route of appRoutes) expect(typeof route.component).toBe('function')
  })

  it.each([
    ['/', 'index', {}, 'default'],
    ['/login', 'login', {}, false],
    ['/LOGIN/', 'login', {}, false],
    ['/appointments', 'appointments', {}, 'default'],
    ['/Appointments/', 'appointments', {}, 'default'],
    ['/appointments/5', 'appointments-id', { id: '5' }, 'default'],
    ['/appointments/5/receipt', 'appointments-id-receipt', { id: '5' }, false],
    ['/appointments/5/RECEIPT/', 'appointments-id-receipt', { id: '5' }, false],
    ['/customers/', 'customers', {}, 'default'],
    ['/customers/c-42', 'customers-id', { id: 'c-42' }, 'default'],
    ['/records', 'records', {}, 'default'],
    ['/records/new', 'records-new', {}, 'default'],
    ['/records/NEW/', 'records-new', {}, 'default'],
    ['/records/ABC', 'records-id', { id: 'ABC' }, 'default'],
    ['/records/ABC/edit', 'records-id-edit', { id: 'ABC' }, 'default'],
    ['/records/new/edit', 'records-id-edit', { id: 'new' }, 'default'],
    ['/services', 'services', {}, 'default'],
    ['/inventory', 'inventory', {}, 'default'],
    ['/reports', 'reports', {}, 'default'],
    ['/reviews', 'reviews', {}, 'default'],
    ['/messages', 'messages', {}, 'default'],
    ['/reminders', 'reminders', {}, 'default'],
    ['/care-guides', 'care-guides', {}, 'default'],
    ['/settings', 'settings', {}, 'default'],
    ['/user-settings/', 'user-settings', {}, 'default'],
    ['/invite/tok-123', 'invite-token', { token: 'tok-123' }, false],
  ])('%s is %s', (path, name, params, layout) => {
    const resolved = router.resolve(path)
    expect(resolved.name).toBe(name)
    expect(resolved.params).toEqual(params)
    expect(resolved.meta.layout).toBe(layout)
  })

  it.each(['/nope', '/appointments/5/receipt/extra', '/invite', '/invite/', '/records/a/b', '/index.html'])(
    '%s matches no screen and shows the not-found view alone',
    (path) => {
      const resolved = router.resolve(path)
      expect(resolved.name).toBe(NOT_FOUND_ROUTE_NAME)
      expect(resolved.meta.layout).toBe(false)
    },
  )

  it('gives the not-found view the path in its texts', () => {
    expect(notFoundProps(router.resolve('/khong-co?x=1').path)).toEqual({
      statusCode: 404,
      statusMessage: 'Page not found: /khong-co',
      description: 'Page not found: /khong-co',
    })
  })
})
