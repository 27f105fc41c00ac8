import { isApiError } from './ApiError'

/** The backend's own explanation of a refusal: the non-blank `message` of its error body. */
export function backendMessage(error: unknown): string | undefined {
  if (!isApiError(error)) return undefined
  const data: unknown = error.data
  if (typeof data !== 'object' || data === null) return undefined
  const message: unknown = Reflect.get(data, 'message')
  return typeof message === 'string' && message.trim() !== '' ? message.trim() : undefined
}

/**
 * The text a screen shows for a failed call: the failure's own message (for a backend call the
 * request line and HTTP status), or `fixedText` when the failure carries none. An explanation
 * the backend sent goes in front ("Không đủ tồn kho — [PATCH] "…": 409 Conflict"), never in
 * place of it.
 */
export function failureText(error: unknown, fixedText: string): string {
  const own = error instanceof Error && error.message.trim() !== '' ? error.message : fixedText
  const explained = backendMessage(error)
  return explained === undefined ? own : `${explained} — ${own}`
}
