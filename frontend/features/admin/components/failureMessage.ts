/**
 * The text of a failed call's snackbar: the backend's `message` when it explains the refusal
 * (a picture that is not one, the last owner), else the error's own message, else `fallback`.
 */
export function failureMessage(error: unknown, fallback: string): string {
  if (typeof error === 'object' && error !== null && 'data' in error) {
    const data: unknown = error.data
    if (typeof data === 'object' && data !== null && 'message' in data && typeof data.message === 'string' && data.message.trim() !== '') {
      return data.message.trim()
    }
  }
  if (error instanceof Error && error.message.trim() !== '') return error.message
  return fallback
}
