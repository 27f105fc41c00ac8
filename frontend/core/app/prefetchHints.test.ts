import { beforeEach, describe, expect, it } from 'vitest'
import { promotePrefetchHints } from './prefetchHints'

describe('promotePrefetchHints', () => {
  beforeEach(() => {
    document.head.innerHTML = [
      '<link rel="prefetch" as="style" href="/assets/Layout.css" data-prefetch-group="main-layout">',
      '<link rel="prefetch" as="script" crossorigin href="/assets/Layout.js" data-prefetch-group="main-layout">',
      '<link rel="prefetch" as="script" crossorigin href="/assets/Other.js" data-prefetch-group="other">',
      '<link rel="prefetch" as="script" crossorigin href="/assets/NotFound.js">',
    ].join('')
  })

  const relOf = (href: string) => document.head.querySelector(`link[href="${href}"]`)?.getAttribute('rel')

  it('turns the group’s style hints into preloads and its script hints into module preloads', () => {
    promotePrefetchHints('main-layout')
    expect(relOf('/assets/Layout.css')).toBe('preload')
    expect(relOf('/assets/Layout.js')).toBe('modulepreload')
  })

  it('leaves other groups and ungrouped hints as prefetches', () => {
    promotePrefetchHints('main-layout')
    expect(relOf('/assets/Other.js')).toBe('prefetch')
    expect(relOf('/assets/NotFound.js')).toBe('prefetch')
  })

  it('is harmless when called again', () => {
    promotePrefetchHints('main-layout')
    promotePrefetchHints('main-layout')
    expect(relOf('/assets/Layout.js')).toBe('modulepreload')
    expect(document.head.querySelectorAll('link')).toHaveLength(4)
  })
})
