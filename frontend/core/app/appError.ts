import { shallowRef, type ShallowRef } from 'vue'

/** A fatal error shown by the error views in place of the application. */
export interface AppErrorInfo {
  statusCode: number
  /** The error's own status text; empty to use the view's default. */
  statusMessage: string
  /** The description; empty to use the view's default. */
  message: string
}

export const appError: ShallowRef<AppErrorInfo | null> = shallowRef(null)

function field(source: object, key: string): unknown {
  return (source as Record<string, unknown>)[key]
}

/** Normalises anything thrown into what the error views show. */
export function toAppError(error: unknown): AppErrorInfo {
  if (typeof error === 'object' && error !== null) {
    const code = field(error, 'statusCode') ?? field(error, 'status')
    const statusMessage = field(error, 'statusMessage')
    const message = field(error, 'message')
    return {
      statusCode: typeof code === 'number' && Number.isInteger(code) && code >= 400 && code <= 599 ? code : 500,
      statusMessage: typeof statusMessage === 'string' ? statusMessage : '',
      message: typeof message === 'string' ? message : '',
    }
  }
  return { statusCode: 500, statusMessage: '', message: typeof error === 'string' ? error : '' }
}

/** Shows an error view instead of the application until the next completed navigation. */
export function showAppError(error: unknown): void {
  appError.value = toAppError(error)
}

export function clearAppError(): void {
  appError.value = null
}
