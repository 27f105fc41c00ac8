/**
 * The snackbar text of a failed inventory call: the refusal the backend explains (its
 * `message`, such as "Không thể trừ 5 lọ: tồn kho … chỉ còn 2 lọ") because it tells the user
 * what to change; else the failure's own message; else the screen's fixed text.
 */
export function failureText(error: unknown, fallback: string): string {
  const explained = backendMessage(error)
  if (explained) return explained
  if (error instanceof Error && error.message.trim() !== '') return error.message
  return fallback
}

function backendMessage(error: unknown): string | undefined {
  if (error === null || typeof error !== 'object' || !('data' in error)) return undefined
  const data: unknown = error.data
  if (data === null || typeof data !== 'object' || !('message' in data)) return undefined
  const message: unknown = data.message
  return typeof message === 'string' && message.trim() !== '' ? message.trim() : undefined
}

/**
 * True when the backend refused because what the popup shows is out of date: the item or the
 * supplier was removed or hidden elsewhere (404), or the stock changed under it (409).
 */
export function isStaleRefusal(error: unknown): boolean {
  if (error === null || typeof error !== 'object' || !('status' in error)) return false
  return error.status === 404 || error.status === 409
}
