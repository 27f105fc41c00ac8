import type { ApiBody, ApiFetcher, ApiRequestOptions, HttpMethod } from './apiFetcher'
import type { QueryParams } from './url'

/**
 * The one operation every repository method wraps: for GET (any letter case) `data` becomes
 * the query, for other methods the body. `options` are passed on to the fetcher unchanged.
 */
export type RepositoryCall = <T = unknown>(
  method: HttpMethod | Lowercase<HttpMethod>,
  path: string,
  data?: ApiBody | QueryParams,
  options?: ApiRequestOptions,
) => Promise<T>

export function createRepositoryCall(fetcher: ApiFetcher): RepositoryCall {
  return <T>(method: HttpMethod | Lowercase<HttpMethod>, path: string, data?: ApiBody | QueryParams, options: ApiRequestOptions = {}) => {
    const request: ApiRequestOptions = { ...options, method }
    if (data !== undefined) {
      if (method.toUpperCase() === 'GET') request.query = data as QueryParams
      else request.body = data
    }
    return fetcher<T>(path, request)
  }
}

/**
 * One path segment built from an id or token. Encoded so that a value such as "../x" stays
 * inside its segment; ids and tokens made of URL-safe characters come out unchanged.
 */
export function segment(value: string | number): string {
  return encodeURIComponent(String(value))
}

/** Multipart form with the single part "file" that every upload endpoint expects. */
export function fileForm(file: Blob): FormData {
  const form = new FormData()
  form.append('file', file)
  return form
}
