/** A single query value; lists become one `key=value` pair per element. */
export type QueryScalar = string | number | boolean | Date | null | undefined
export type QueryValue = QueryScalar | readonly QueryScalar[]
export type QueryParams = Readonly<Record<string, QueryValue>>
/** Any record (interfaces included) whose fields are all query values. */
export type QueryRecord<F> = { readonly [K in keyof F]: QueryValue }

/** Base used when no backend base URL is configured. */
export const DEFAULT_API_BASE = '/api'

const ABSOLUTE_URL = /^[a-z][a-z\d+\-.]*:\/\//i

function trimTrailingSlashes(value: string): string {
  return value.replace(/\/+$/, '')
}

/**
 * Joins the backend base URL with a request path.
 *
 * An empty base means `/api`. Absolute request URLs are left alone, and a path that already
 * begins with the base (the usual `/api/v1/...` against the default `/api`) is not prefixed again.
 */
export function joinBaseUrl(baseUrl: string | undefined, path: string): string {
  if (ABSOLUTE_URL.test(path)) return path
  const base = trimTrailingSlashes(baseUrl?.trim() || DEFAULT_API_BASE)
  if (base === '') return path
  if (path === base || path.startsWith(`${base}/`) || path.startsWith(`${base}?`)) return path
  if (path === '') return base
  return `${base}/${path.replace(/^\/+/, '')}`
}

function scalarText(value: Exclude<QueryScalar, null | undefined>): string {
  if (value instanceof Date) return value.toISOString()
  return String(value)
}

function encodePair(key: string, value: QueryScalar): string | undefined {
  if (value === undefined) return undefined
  const encodedKey = encodeURIComponent(key)
  if (value === null || value === '') return encodedKey
  return `${encodedKey}=${encodeURIComponent(scalarText(value))}`
}

/**
 * Writes query values as text: undefined values are left out, numbers, booleans and dates
 * are written as text, lists repeat the key, and an empty string or null gives the bare key.
 */
export function buildQueryString(query: QueryParams): string {
  const parts: string[] = []
  for (const [key, value] of Object.entries(query)) {
    const values: readonly QueryScalar[] = Array.isArray(value) ? value : [value as QueryScalar]
    for (const item of values) {
      const pair = encodePair(key, item)
      if (pair !== undefined) parts.push(pair)
    }
  }
  return parts.join('&')
}

/** Appends the query to the URL, keeping a query the URL may already carry. */
export function withQuery(url: string, query: QueryParams | undefined): string {
  if (!query) return url
  const text = buildQueryString(query)
  if (text === '') return url
  const hashAt = url.indexOf('#')
  const head = hashAt === -1 ? url : url.slice(0, hashAt)
  const hash = hashAt === -1 ? '' : url.slice(hashAt)
  const separator = !head.includes('?') ? '?' : head.endsWith('?') || head.endsWith('&') ? '' : '&'
  return `${head}${separator}${text}${hash}`
}
