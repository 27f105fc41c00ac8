/**
 * The text of a failed action's snackbar. A refusal the backend explains (its `message`, such as
 * "Không đủ tồn kho …") is shown as it is, because it tells the user what to change; otherwise
 * the error's own message, and the screen's fixed text when the failure carries none.
 */
export function actionErrorMessage(error: unknown, fallback: string): string {
  const backendMessage = messageOf(error)
  if (backendMessage) return backendMessage
  if (error instanceof Error && error.message.trim() !== '') return error.message
  return fallback
}

function messageOf(error: unknown): string | undefined {
  if (error === null || typeof error !== 'object' || !('data' in error)) return undefined
  const data: unknown = error.data
  if (data === null || typeof data !== 'object' || !('message' in data)) return undefined
  const message: unknown = data.message
  return typeof message === 'string' && message.trim() !== '' ? message.trim() : undefined
}
