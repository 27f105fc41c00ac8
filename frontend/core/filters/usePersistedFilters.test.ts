import { beforeEach, describe, expect, it, vi } from 'vitest'
import { effectScope, nextTick, ref, watch } from 'vue'
import { FILTERS_KEY_PREFIX, clearPersistedFilters, decodeFilterValue, encodeFilterValue, usePersistedFilters } from './usePersistedFilters'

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
