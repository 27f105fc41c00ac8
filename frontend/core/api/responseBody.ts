const JSON_TYPE = /^application\/(?:[\w!#$%&*.^`~-]*\+)?json\s*(?:;.*)?$/i
const TEXT_TYPE = /^(?:text\/|application\/(?:xml|xhtml\+xml|javascript|x-www-form-urlencoded)\b|image\/svg\+xml\b)/i

/** Statuses whose responses never carry a body. */
const EMPTY_BODY_STATUSES = new Set([101, 204, 205, 304])

export type ResponseBodyKind = 'json' | 'text' | 'bytes'

export function responseBodyKind(contentType: string | null): ResponseBodyKind {
  // A body without a declared type is read as JSON when it parses, else as text.
  if (!contentType) return 'json'
  const type = contentType.trim()
  if (JSON_TYPE.test(type)) return 'json'
  if (TEXT_TYPE.test(type)) return 'text'
  return 'bytes'
}

function parseJsonOrText(text: string): unknown {
  if (text.trim() === '') return undefined
  try {
    return JSON.parse(text) as unknown
  } catch {
    return text
  }
}

/**
 * Reads a successful response: JSON (including any `+json` type) parsed, text types as text,
 * anything else as a `Blob`. Bodiless statuses and HEAD requests give `undefined`.
 */
export async function readResponseBody(response: Response, method: string): Promise<unknown> {
  if (method === 'HEAD' || EMPTY_BODY_STATUSES.has(response.status)) return undefined
  switch (responseBodyKind(response.headers.get('content-type'))) {
    case 'json':
      return parseJsonOrText(await response.text())
    case 'text':
      return response.text()
    case 'bytes':
      return response.blob()
  }
}

/** Reads a failure body: the parsed JSON when it is JSON, otherwise its text. */
export async function readErrorBody(response: Response, method: string): Promise<unknown> {
  if (method === 'HEAD' || EMPTY_BODY_STATUSES.has(response.status)) return undefined
  try {
    const text = await response.text()
    return responseBodyKind(response.headers.get('content-type')) === 'json' ? parseJsonOrText(text) : text
  } catch {
    return undefined
  }
}
