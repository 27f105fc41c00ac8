import { watch, type Ref } from 'vue'
import { browserSessionStorage } from '../app/browserStorage'

/** Prefix of every session-storage key that holds a screen's list filters. */
export const FILTERS_KEY_PREFIX = 'filters:v2:'

interface EncodedDate {
  __isDate: true
  iso: string
}

function isEncodedDate(value: unknown): value is EncodedDate {
  return (
    typeof value === 'object' &&
    value !== null &&
    (value as Partial<EncodedDate>).__isDate === true &&
    typeof (value as Partial<EncodedDate>).iso === 'string'
  )
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value) && !(value instanceof Date)
}

/** Turns a filter value into JSON-ready data; dates become `{ __isDate, iso }`. */
export function encodeFilterValue(value: unknown): unknown {
  if (value instanceof Date) {
    return Number.isNaN(value.getTime()) ? null : ({ __isDate: true, iso: value.toISOString() } satisfies EncodedDate)
  }
  if (Array.isArray(value)) return value.map(encodeFilterValue)
  if (isPlainObject(value)) {
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, encodeFilterValue(v)]))
  }
  return value
}

/** The inverse of {@link encodeFilterValue}: revives dates at any depth. */
export function decodeFilterValue(value: unknown): unknown {
  if (isEncodedDate(value)) return new Date(value.iso)
  if (Array.isArray(value)) return value.map(decodeFilterValue)
  if (isPlainObject(value)) {
    return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, decodeFilterValue(v)]))
  }
  return value
}

/**
 * True when a restored value can stand where `fallback`, the field's own starting value, stood:
 * the same kind of value (a finite number where a number was, a valid date where a date or
 * nothing was, lists and records of the same shape). Anything else, an unreadable date from an
 * older build or a hand-edited storage above all, is not restored and the field keeps its
 * default, since a screen must never fail on its own remembered filters.
 */
export function fitsFilterField(value: unknown, fallback: unknown): boolean {
  if (value instanceof Date) return !Number.isNaN(value.getTime()) && (fallback === null || fallback === undefined || fallback instanceof Date)
  if (fallback === null || fallback === undefined) {
    if (value === null || value === undefined || typeof value === 'string' || typeof value === 'boolean') return true
    if (typeof value === 'number') return Number.isFinite(value)
    return false
  }
  if (typeof fallback === 'number') {
    if (typeof value !== 'number' || !Number.isFinite(value)) return false
    if (Number.isInteger(fallback) && !Number.isInteger(value)) return false
    return fallback > 0 ? value > 0 : fallback >= 0 ? value >= 0 : true
  }
  if (typeof fallback === 'string' || typeof fallback === 'boolean') return typeof value === typeof fallback
  // A date field that was cleared holds nothing.
  if (fallback instanceof Date) return value === null
  if (Array.isArray(fallback)) {
    if (!Array.isArray(value)) return false
    // The lists of the screens that start as nothing are date ranges: their entries are dates or nothing.
    if (fallback.length > 0 && fallback.every((entry) => entry === null)) {
      return value.length === fallback.length && value.every((entry) => entry === null || (entry instanceof Date && fitsFilterField(entry, null)))
    }
    if (fallback.length === 0) return value.every((entry) => fitsFilterField(entry, null) || typeof entry === 'object')
    return value.length === fallback.length && value.every((entry, index) => fitsFilterField(entry, fallback[index]))
  }
  if (isPlainObject(fallback)) {
    return isPlainObject(value) && Object.entries(fallback).every(([key, entry]) => !Object.hasOwn(value, key) || fitsFilterField(value[key], entry))
  }
  return false
}

export type PersistedFields = Record<string, Ref<unknown>>

export interface PersistedFiltersOptions {
  /** Where the values live; @default window.sessionStorage */
  storage?: Storage
}

export interface PersistedFilters {
  /** True when stored values were applied at registration. */
  restored: boolean
  /** The storage key in use ("filters:v2:" + screen key). */
  storageKey: string
}

function readStoredObject(storage: Storage, key: string): Record<string, unknown> | null {
  const raw = storage.getItem(key)
  if (raw === null) return null
  try {
    const parsed: unknown = JSON.parse(raw)
    if (isPlainObject(parsed)) return parsed
  } catch {
    // unreadable: dropped below
  }
  storage.removeItem(key)
  return null
}

/**
 * Keeps a list screen's filter fields (page, page size, filter values, search
 * text) in session storage under "filters:v2:" + `screenKey`.
 *
 * Stored values are applied synchronously during the call, so register the
 * fields before creating the screen's own watchers and before its first load:
 * the restore then triggers none of them. Afterwards every change of any field
 * (also deep inside lists and objects) rewrites the whole stored object. The
 * watcher stops with the calling component or effect scope.
 */
export function usePersistedFilters(
  screenKey: string,
  fields: PersistedFields,
  options: PersistedFiltersOptions = {},
): PersistedFilters {
  const storageKey = FILTERS_KEY_PREFIX + screenKey
  const storage = options.storage ?? browserSessionStorage()
  if (!storage) return { restored: false, storageKey }

  let restored = false
  const stored = readStoredObject(storage, storageKey)
  if (stored) {
    for (const [name, field] of Object.entries(fields)) {
      if (!Object.hasOwn(stored, name)) continue
      const value = decodeFilterValue(stored[name])
      if (!fitsFilterField(value, field.value)) continue
      field.value = value
      restored = true
    }
  }

  const write = (): void => {
    const snapshot = Object.fromEntries(Object.entries(fields).map(([name, field]) => [name, encodeFilterValue(field.value)]))
    try {
      storage.setItem(storageKey, JSON.stringify(snapshot))
    } catch (error) {
      console.warn(`Could not store list filters "${screenKey}":`, error)
    }
  }
  watch(Object.values(fields), write, { deep: true })

  return { restored, storageKey }
}

/** Removes the stored filters of every screen (on sign-out). */
export function clearPersistedFilters(storage: Storage | undefined = browserSessionStorage()): void {
  if (!storage) return
  const keys: string[] = []
  for (let i = 0; i < storage.length; i++) {
    const key = storage.key(i)
    if (key?.startsWith(FILTERS_KEY_PREFIX)) keys.push(key)
  }
  for (const key of keys) storage.removeItem(key)
}
