import type { Ref } from 'vue'
import { useSharedState } from '../utils/sharedState'

export type SnackbarType = 'success' | 'error' | 'info' | 'warning'

export interface SnackbarEntry {
  id: number
  message: string
  type: SnackbarType
}

export const SNACKBAR_DURATION_MS = 3000

function messagesState(): Ref<SnackbarEntry[]> {
  return useSharedState<SnackbarEntry[]>('snackbar_messages', () => [])
}

function remove(id: number): void {
  const messages = messagesState()
  messages.value = messages.value.filter((entry) => entry.id !== id)
}

function show(message: string, type: SnackbarType = 'info', duration: number = SNACKBAR_DURATION_MS): number {
  const id = Date.now() + Math.random()
  const messages = messagesState()
  messages.value = [...messages.value, { id, message, type }]
  setTimeout(() => remove(id), duration)
  return id
}

/** Short messages in the top right corner; each lives 3 seconds unless closed earlier. */
export const SnackbarQueue = {
  get messages(): Ref<SnackbarEntry[]> {
    return messagesState()
  },
  show,
  remove,
  success: (message: string, duration?: number) => show(message, 'success', duration),
  error: (message: string, duration?: number) => show(message, 'error', duration),
  info: (message: string, duration?: number) => show(message, 'info', duration),
  warning: (message: string, duration?: number) => show(message, 'warning', duration),
}

/** Any type other than the four known ones is drawn as "info". */
export function snackbarLook(type: string): SnackbarType {
  return type === 'success' || type === 'error' || type === 'warning' ? type : 'info'
}
