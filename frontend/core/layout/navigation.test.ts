import { describe, expect, it } from 'vitest'
import { NAV_ENTRIES, isEntryCurrent, pageTitleFor } from './navigation'

describe('sidebar entries', () => {
  it('lists the twelve screens in order', () => {
    expect(NAV_ENTRIES.map((entry) => entry.path)).toEqual([
      '/',
      '/appointments',
      '/reminders',
      '/customers',
      '/records',
      '/messages',
      '/reviews',
      '/care-guides',
      '/services',
      '/inventory',
      '/reports',
      '/settings',
    ])
  })
})

describe('isEntryCurrent', () => {
  it.each<[string, string, boolean]>([
    ['/', '/', true],
    ['/', '/appointments', false],
    ['/appointments', '/appointments', true],
    ['/appointments', '/appointments/17', true],
    ['/appointments', '/appointments/17/receipt', true],
    ['/appointments', '/appointmentsx', false],
    ['/records', '/records/new', true],
    ['/reminders', '/records', false],
    ['/settings', '/user-settings', false],
  ])('entry %s on %s: %s', (entryPath, routePath, expected) => {
    expect(isEntryCurrent(entryPath, routePath)).toBe(expected)
  })
})

describe('pageTitleFor', () => {
  it.each<[string, string]>([
    ['/', 'Tổng quan'],
    ['/appointments', 'Lịch hẹn'],
    ['/appointments/17', 'Lịch hẹn'],
    ['/records/new', 'Tra cứu bệnh án'],
    ['/records/x/edit', 'Tra cứu bệnh án'],
    ['/customers/42', 'Khách hàng & Thú cưng'],
    ['/care-guides', 'Cẩm nang'],
    ['/user-settings', 'Clinora'],
    ['/invite/abc', 'Clinora'],
  ])('%s → %s', (routePath, title) => {
    expect(pageTitleFor(routePath)).toBe(title)
  })

  it('prefers the longest entry a path lies under', () => {
    const entries = [
      { path: '/records', label: 'Records', icon: '' },
      { path: '/records/archive', label: 'Archive', icon: '' },
    ]
    expect(pageTitleFor('/records/archive/7', entries)).toBe('Archive')
    expect(pageTitleFor('/records/7', entries)).toBe('Records')
  })
})
