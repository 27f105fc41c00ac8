import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import { SnackbarQueue, snackbarLook } from './SnackbarQueue'

describe('SnackbarQueue', () => {
  beforeEach(() => {
    vi.useFakeTimers()
    SnackbarQueue.messages.value = []
  })
  afterEach(() => {
    vi.useRealTimers()
  })

  const texts = () => SnackbarQueue.messages.value.map((entry) => entry.message)

  it('stacks three snackbars in order of arrival and drops each 3 s after it was shown', () => {
    SnackbarQueue.success('một')
    vi.advanceTimersByTime(400)
    SnackbarQueue.error('hai')
    vi.advanceTimersByTime(400)
    SnackbarQueue.info('ba')
    expect(texts()).toEqual(['một', 'hai', 'ba'])
    expect(SnackbarQueue.messages.value.map((entry) => entry.type)).toEqual(['success', 'error', 'info'])

    vi.advanceTimersByTime(2199) // t = 2999
    expect(texts()).toEqual(['một', 'hai', 'ba'])
    vi.advanceTimersByTime(1) // t = 3000
    expect(texts()).toEqual(['hai', 'ba'])
    vi.advanceTimersByTime(400)
    expect(texts()).toEqual(['ba'])
    vi.advanceTimersByTime(400)
    expect(texts()).toEqual([])
  })

  it('removes an entry at once and ignores a second removal', () => {
    const first = SnackbarQueue.warning('đóng tôi')
    SnackbarQueue.info('ở lại')
    SnackbarQueue.remove(first)
    SnackbarQueue.remove(first)
    expect(texts()).toEqual(['ở lại'])
    vi.advanceTimersByTime(3000)
    expect(texts()).toEqual([])
  })

  it('gives every entry its own id and honours a custom duration', () => {
    const a = SnackbarQueue.show('a', 'info', 500)
    const b = SnackbarQueue.show('b')
    expect(a).not.toBe(b)
    vi.advanceTimersByTime(500)
    expect(texts()).toEqual(['b'])
  })

  it.each([
    ['success', 'success'],
    ['warning', 'warning'],
    ['error', 'error'],
    ['unknown', 'info'],
  ])('draws type %s as %s', (type, look) => {
    expect(snackbarLook(type)).toBe(look)
  })
})
