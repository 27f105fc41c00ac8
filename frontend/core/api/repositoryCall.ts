import type { AnswerSchema } from './answerSchema'
import type { ApiBody, ApiFetcher, ApiRequestOptions, HttpMethod } from './apiFetcher'
import type { QueryParams } from './url'

type Method = HttpMethod | Lowercase<HttpMethod>

/**
 * The one operation every repository method wraps: for GET (any letter case) `data` becomes
 * the query, for other methods the body. `options` are passed on to the fetcher unchanged.
 * The result is what `options.schema` reads the answer as; without a schema it is `unknown`.
 */
export interface RepositoryCall {
  <T>(method: Method, path: string, data: ApiBody | QueryParams | undefined, options: ApiRequestOptions & { schema: AnswerSchema<T> }): Promise<T>
  (method: Method, path: string, data?: ApiBody | QueryParams, options?: ApiRequestOptions): Promise<unknown>
}

function requestOf(method: Method, data: ApiBody | QueryParams | undefined, options: ApiRequestOptions): ApiRequestOptions {
  const request: ApiRequestOptions = { ...options, method }
  if (data === undefined) return request
  if (method.toUpperCase() === 'GET') request.query = data as QueryParams
  else request.body = data
  return request
}

export function createRepositoryCall(fetcher: ApiFetcher): RepositoryCall {
  return (method: Method, path: string, data?: ApiBody | QueryParams, options: ApiRequestOptions = {}) =>
    fetcher(path, requestOf(method, data, options))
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
