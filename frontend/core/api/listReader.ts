import * as v from 'valibot'
import { describeIssues } from './answerSchema'

/**
 * Lists and pages are read entry by entry: an entry that cannot be read is left out, the
 * console names it and what is wrong with it, and the answer says how many were left out, so
 * one odd record never blanks a whole screen.
 */

/** A list answer; `unreadable` counts the entries left out (absent: none). */
export type ReadList<T> = T[] & { readonly unreadable?: number }

/** A page answer with its gaps filled; `unreadable` counts the entries left out (absent: none). */
export interface ReadPage<T> {
  items: T[]
  /** The backend's total over all pages; the number of entries on this page when it sends none. */
  totalElements: number
  unreadable?: number
}

/** How many entries of a list or page answer were left out. */
export function unreadableCount(answer: ReadPage<unknown> | readonly unknown[] | null | undefined): number {
  const count: unknown = answer ? Reflect.get(answer, 'unreadable') : undefined
  return typeof count === 'number' ? count : 0
}

function entryName(entry: unknown, index: number): string {
  const id: unknown = typeof entry === 'object' && entry !== null ? Reflect.get(entry, 'id') : undefined
  return typeof id === 'string' || typeof id === 'number' ? `#${index} (id ${JSON.stringify(id)})` : `#${index}`
}

/** The readable entries of `entries` through `schema`, and how many were left out. */
export function readEntries<S extends v.GenericSchema>(
  schema: S,
  entries: readonly unknown[],
  what: string,
): { items: v.InferOutput<S>[]; unreadable: number } {
  const items: v.InferOutput<S>[] = []
  let unreadable = 0
  entries.forEach((entry, index) => {
    const result = v.safeParse(schema, entry)
    if (result.success) {
      items.push(result.output)
      return
    }
    unreadable += 1
    console.warn(`Left out an unreadable ${what} ${entryName(entry, index)}: ${describeIssues(result.issues)}`)
  })
  return { items, unreadable }
}

function withCount<T>(items: T[], unreadable: number): ReadList<T> {
  // Not enumerable: the list still compares and serialises as the plain list of its entries.
  return Object.defineProperty(items, 'unreadable', { value: unreadable, enumerable: false })
}

/** The answer of a list endpoint: a JSON list (absent or null reads as empty), read entry by entry. */
export function listOf<S extends v.GenericSchema>(item: S, what: string) {
  return v.pipe(
    v.nullish(v.array(v.unknown())),
    v.transform((entries): ReadList<v.InferOutput<S>> => {
      const { items, unreadable } = readEntries(item, entries ?? [], what)
      return withCount(items, unreadable)
    }),
  )
}

/**
 * A list inside a record (a customer's pets, a record's visits): read entry by entry, the
 * unreadable entries left out with a console note, so one odd entry does not cost the record.
 */
export function entriesOf<S extends v.GenericSchema>(item: S, what: string) {
  return v.pipe(
    v.nullish(v.array(v.unknown())),
    v.transform((entries): v.InferOutput<S>[] => readEntries(item, entries ?? [], what).items),
  )
}

/** The answer of a paged endpoint: `items` read entry by entry; no `totalElements` counts the entries. */
export function pageOf<S extends v.GenericSchema>(item: S, what: string) {
  return v.pipe(
    v.nullish(v.looseObject({ items: v.nullish(v.array(v.unknown())), totalElements: v.nullish(v.number()) })),
    v.transform((page): ReadPage<v.InferOutput<S>> => {
      const entries = page?.items ?? []
      const { items, unreadable } = readEntries(item, entries, what)
      return { items, totalElements: page?.totalElements ?? entries.length, unreadable }
    }),
  )
}

/**
 * The answer of a write: used when it reads as `schema`, `undefined` when it does not. The
 * write itself succeeded (a 2xx answer), so an odd body never turns it into a failure.
 */
export function answerIfReadable<S extends v.GenericSchema>(schema: S) {
  return v.pipe(
    v.unknown(),
    v.transform((body): v.InferOutput<S> | undefined => {
      const result = v.safeParse(schema, body)
      return result.success ? result.output : undefined
    }),
  )
}
