import { beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick, ref, watch } from 'vue'
import { FILTERS_KEY_PREFIX, clearPersistedFilters, decodeFilterValue, encodeFilterValue, fitsFilterField, usePersistedFilters } from './usePersistedFilters'

const storage = window.sessionStorage

function register(fields: Parameters<typeof usePersistedFilters>[1], key = 'appointments') {
  const scope = effectScope()
  const result = scope.run(() => usePersistedFilters(key, fields, { storage }))
  if (!result) throw new Error('scope did not run')
  return { ...result, stop: () => scope.stop() }
}

describe('filter value encoding', () => {
  it('round-trips dates at any depth', () => {
    const value = {
      from: new Date('2026-03-01T08:30:00.000Z'),
      ranges: [{ start: new Date('2026-01-02T00:00:00.000Z'), label: 'x' }],
      nested: { deeper: [[new Date('2025-12-31T23:59:59.000Z')]] },
      page: 2,
      search: 'Mèo',
      none: null,
    }
    const encoded = encodeFilterValue(value)
    expect(JSON.parse(JSON.stringify(encoded))).toMatchObject({ from: { __isDate: true, iso: '2026-03-01T08:30:00.000Z' } })
    expect(decodeFilterValue(JSON.parse(JSON.stringify(encoded)))).toEqual(value)
  })
})

describe('usePersistedFilters', () => {
  beforeEach(() => storage.clear())

  it('restores stored fields at registration, leaving the others at their defaults', () => {
    storage.setItem(
      `${FILTERS_KEY_PREFIX}appointments`,
      JSON.stringify({ page: 3, date: { __isDate: true, iso: '2026-05-04T00:00:00.000Z' }, unknown: 'ignored' }),
    )
    const page = ref(1)
    const date = ref<Date | null>(null)
    const search = ref('default')
    const { restored, stop } = register({ page, date, search })
    expect(restored).toBe(true)
    expect(page.value).toBe(3)
    expect(date.value).toEqual(new Date('2026-05-04T00:00:00.000Z'))
    expect(search.value).toBe('default')
    stop()
  })

  it('restores without triggering the screen watchers created afterwards, nor rewriting storage', async () => {
    const key = `${FILTERS_KEY_PREFIX}customers`
    storage.setItem(key, JSON.stringify({ search: 'Lan' }))
    const search = ref('')
    const onChange = vi.fn()
    const scope = effectScope()
    scope.run(() => {
      usePersistedFilters('customers', { search }, { storage })
      watch(search, onChange)
    })
    await nextTick()
    expect(search.value).toBe('Lan')
    expect(onChange).not.toHaveBeenCalled()
    expect(storage.getItem(key)).toBe(JSON.stringify({ search: 'Lan' }))
    scope.stop()
  })

  it('rewrites all fields on any change, also deep inside objects and lists', async () => {
    const page = ref(1)
    const filters = ref<{ statuses: string[]; from: Date | null }>({ statuses: [], from: null })
    const { stop, storageKey } = register({ page, filters }, 'records')
    filters.value.statuses.push('PENDING')
    await nextTick()
    expect(JSON.parse(storage.getItem(storageKey) ?? 'null')).toEqual({ page: 1, filters: { statuses: ['PENDING'], from: null } })
    filters.value.from = new Date('2026-02-03T04:05:06.000Z')
    page.value = 4
    await nextTick()
    expect(JSON.parse(storage.getItem(storageKey) ?? 'null')).toEqual({
      page: 4,
      filters: { statuses: ['PENDING'], from: { __isDate: true, iso: '2026-02-03T04:05:06.000Z' } },
    })
    stop()
  })

  it('round-trips through storage into a fresh registration', async () => {
    const first = { day: ref(new Date('2026-07-01T00:00:00.000Z')), tags: ref([{ at: new Date('2026-07-02T00:00:00.000Z') }]) }
    const a = register(first, 'reminders')
    first.day.value = new Date('2026-07-09T00:00:00.000Z')
    await nextTick()
    a.stop()

    const second = { day: ref<Date | null>(null), tags: ref<{ at: Date }[]>([]) }
    const b = register(second, 'reminders')
    expect(second.day.value).toEqual(new Date('2026-07-09T00:00:00.000Z'))
    expect(second.tags.value[0]?.at).toBeInstanceOf(Date)
    b.stop()
  })

  it.each(['{not json', '[1,2]', '42', 'null'])('drops unusable stored text %s and keeps the defaults', (raw) => {
    const key = `${FILTERS_KEY_PREFIX}appointments`
    storage.setItem(key, raw)
    const page = ref(1)
    const { restored, stop } = register({ page })
    expect(restored).toBe(false)
    expect(page.value).toBe(1)
    expect(storage.getItem(key)).toBeNull()
    stop()
  })

  const badDate = { __isDate: true, iso: 'not a date' }
  const goodDate = { __isDate: true, iso: '2026-05-04T00:00:00.000Z' }
  it.each<[string, unknown, unknown, unknown]>([
    ['an invalid date in a range', [badDate, goodDate], [null, null], [null, null]],
    ['an invalid date alone', badDate, null, null],
    ['a date written as a plain text', '2026-05-04', [null, null], [null, null]],
    ['a range of the wrong length', [goodDate], [null, null], [null, null]],
    ['a page that is not a number', 'x', 1, 1],
    ['a page of 1e309 read back as null', null, 1, 1],
    ['a page below 1', 0, 1, 1],
    ['a page that is not whole', 1.5, 1, 1],
    ['a status that is a number', 3, 'ALL', 'ALL'],
    ['an id that is an object', { id: 'c1' }, null, null],
    ['a valid range', [goodDate, null], [null, null], [new Date('2026-05-04T00:00:00.000Z'), null]],
    ['a chosen id', 'c1', null, 'c1'],
    ['a cleared range where dates were', [null, null], [new Date(0), new Date(1)], [null, null]],
    ['an invalid date where a date was', [badDate, null], [new Date(0), new Date(1)], [new Date(0), new Date(1)]],
  ])('restores the stored value or keeps the default: %s', (_name, stored, fallback, expected) => {
    storage.setItem(`${FILTERS_KEY_PREFIX}records`, JSON.stringify({ field: stored }))
    const field = ref<unknown>(fallback)
    const { stop } = register({ field }, 'records')
    expect(field.value).toEqual(expected)
    stop()
  })

  it('tells restorable values from the others', () => {
    expect(fitsFilterField(new Date(Number.NaN), null)).toBe(false)
    expect(fitsFilterField(new Date(0), null)).toBe(true)
    expect(fitsFilterField(Number.POSITIVE_INFINITY, 10)).toBe(false)
  })

  it('stops writing once the owning scope is gone', async () => {
    const page = ref(1)
    const { stop, storageKey } = register({ page })
    stop()
    page.value = 9
    await nextTick()
    expect(storage.getItem(storageKey)).toBeNull()
  })
})

describe('clearPersistedFilters', () => {
  it('removes every filters key and nothing else', () => {
    storage.clear()
    storage.setItem('filters:v2:appointments', '{}')
    storage.setItem('filters:v2:customers', '{}')
    storage.setItem('filters:v1:old', '{}')
    storage.setItem('other', 'x')
    clearPersistedFilters(storage)
    expect(Object.keys({ ...storage }).sort()).toEqual(['filters:v1:old', 'other'])
  })
})
