import { beforeEach, describe, expect, it } from 'vitest'
import { readSidebarCollapsed, writeSidebarCollapsed } from './sidebarCollapse'

describe('sidebar collapse flag', () => {
  beforeEach(() => localStorage.clear())

  it.each<[string | null, boolean]>([
    ['true', true],
    ['false', false],
    ['TRUE', false],
    ['1', false],
    [null, false],
  ])('stored %s reads as collapsed %s', (stored, expected) => {
    if (stored !== null) localStorage.setItem('sidebar_collapsed', stored)
    expect(readSidebarCollapsed()).toBe(expected)
  })

  it('stores the flag as text', () => {
    writeSidebarCollapsed(true)
    expect(localStorage.getItem('sidebar_collapsed')).toBe('true')
    writeSidebarCollapsed(false)
    expect(localStorage.getItem('sidebar_collapsed')).toBe('false')
  })
})
