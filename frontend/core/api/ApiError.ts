/** What a failed backend call rejects with. */
export interface ApiErrorInit {
  method: string
  url: string
  /** The HTTP status; absent when no response arrived. */
  status?: number
  statusText?: string
  /** The parsed error body, or its text when it is not JSON. */
  data?: unknown
  /** The underlying network failure when no response arrived. */
  cause?: unknown
  /** Set when the answer arrived but does not have the expected shape: what is wrong with it. */
  invalidAnswer?: string
}

function causeText(cause: unknown): string {
  if (cause instanceof Error) return cause.message
  if (typeof cause === 'string') return cause
  return ''
}

/**
 * Builds the failure line: `[GET] "https://host/api/v1/x": 404 Not Found`, or
 * `[GET] "https://host/api/v1/x": <no response> Failed to fetch` when nothing came back, or
 * `[GET] "https://host/api/v1/x": 200 OK, unexpected answer: email: Invalid type: …` when the
 * answer arrived in a shape the caller cannot use.
 */
export function formatApiErrorMessage(init: ApiErrorInit): string {
  const request = `[${init.method}] ${JSON.stringify(init.url)}`
  if (init.status === undefined) {
    const reason = causeText(init.cause)
    return `${request}: <no response>${reason ? ` ${reason}` : ''}`
  }
  const status = `${request}: ${init.status} ${init.statusText ?? ''}`
  if (init.invalidAnswer !== undefined) return `${status.trimEnd()}, unexpected answer: ${init.invalidAnswer}`
  return status
}

export class ApiError extends Error {
  override readonly name = 'ApiError'
  readonly method: string
  readonly url: string
  readonly data: unknown
  readonly status: number | undefined
  readonly statusText: string | undefined
  /** What is wrong with an answer that arrived in an unexpected shape; undefined otherwise. */
  readonly invalidAnswer: string | undefined

  constructor(init: ApiErrorInit) {
    super(formatApiErrorMessage(init), init.cause === undefined ? undefined : { cause: init.cause })
    this.method = init.method
    this.url = init.url
    this.data = init.data
    this.status = init.status
    this.statusText = init.statusText
    this.invalidAnswer = init.invalidAnswer
  }

  /** Same as `status`; kept for callers that read either name. */
  get statusCode(): number | undefined {
    return this.status
  }

  /** Same as `statusText`; kept for callers that read either name. */
  get statusMessage(): string | undefined {
    return this.statusText
  }

  /** True when no HTTP response arrived (network failure or abort). */
  get isNetworkFailure(): boolean {
    return this.status === undefined
  }
}

export function isApiError(value: unknown): value is ApiError {
  return value instanceof ApiError
}
