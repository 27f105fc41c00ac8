import { HttpError } from '../http-errors.ts'

/** A parsed query string as Fastify hands it over. */
export type Query = Record<string, string | string[] | undefined>

export function asQuery(value: unknown): Query {
  return typeof value === 'object' && value !== null ? (value as Query) : {}
}

/** A single text value; an empty value (the bare key) counts as absent, a repeated key takes the first. */
export function optionalText(query: Query, name: string): string | undefined {
  const raw = query[name]
  const value = Array.isArray(raw) ? raw[0] : raw
  return value === undefined || value.trim() === '' ? undefined : value.trim()
}

export function optionalInstant(query: Query, name: string): number | undefined {
  const text = optionalText(query, name)
  if (text === undefined) return undefined
  const time = Date.parse(text)
  if (Number.isNaN(time)) throw new HttpError(400, `Tham số ${name} không phải thời điểm ISO 8601 hợp lệ: "${text}".`)
  return time
}

export function optionalBoolean(query: Query, name: string): boolean | undefined {
  const text = optionalText(query, name)
  if (text === undefined) return undefined
  if (text === 'true') return true
  if (text === 'false') return false
  throw new HttpError(400, `Tham số ${name} phải là true hoặc false, không phải "${text}".`)
}

function nonNegativeInteger(query: Query, name: string, fallback: number): number {
  const text = optionalText(query, name)
  if (text === undefined) return fallback
  if (!/^\d+$/.test(text)) throw new HttpError(400, `Tham số ${name} phải là số nguyên không âm, không phải "${text}".`)
  return Number(text)
}

export interface PageRequest {
  page: number
  size: number
}

export const MAX_PAGE_SIZE = 500

/** `page` counts from 0; `size` is the number of elements per page. */
export function pageRequest(query: Query, defaultSize: number): PageRequest {
  const page = nonNegativeInteger(query, 'page', 0)
  const size = nonNegativeInteger(query, 'size', defaultSize)
  if (size < 1 || size > MAX_PAGE_SIZE) {
    throw new HttpError(400, `Tham số size phải từ 1 đến ${MAX_PAGE_SIZE}, không phải ${size}.`)
  }
  return { page, size }
}

export interface Page<T> {
  items: T[]
  totalElements: number
  page: number
  size: number
  totalPages: number
}

export function pageOf<T>(all: readonly T[], request: PageRequest): Page<T> {
  const start = request.page * request.size
  return {
    items: all.slice(start, start + request.size),
    totalElements: all.length,
    page: request.page,
    size: request.size,
    totalPages: Math.ceil(all.length / request.size),
  }
}
