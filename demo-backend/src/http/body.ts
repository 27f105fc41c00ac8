import { HttpError } from '../http-errors.ts'

/** The JSON body as a record; an absent body is an empty record. */
export function bodyRecord(body: unknown): Record<string, unknown> {
  if (body === undefined || body === null || body === '') return {}
  if (typeof body !== 'object' || Array.isArray(body)) throw new HttpError(400, 'Nội dung yêu cầu phải là một đối tượng JSON.')
  return body as Record<string, unknown>
}

export function optionalString(body: Record<string, unknown>, name: string): string | undefined {
  const value = body[name]
  if (value === undefined || value === null) return undefined
  if (typeof value !== 'string') throw new HttpError(400, `Trường ${name} phải là chuỗi.`)
  return value
}

export function optionalBodyInstant(body: Record<string, unknown>, name: string): string | undefined {
  const text = optionalString(body, name)
  if (text === undefined || text === '') return undefined
  const time = Date.parse(text)
  if (Number.isNaN(time)) throw new HttpError(400, `Trường ${name} không phải thời điểm ISO 8601 hợp lệ: "${text}".`)
  return new Date(time).toISOString()
}
