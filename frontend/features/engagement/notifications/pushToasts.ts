import { createGlobalState } from '@vueuse/core'
import { shallowRef } from 'vue'

export const PUSH_TOAST_LIFETIME_MS = 8_000

export interface PushToast {
  id: number
  title: string
  body: string
  data: Record<string, string>
}

/** The push toasts on screen ("push_toasts"), shared by whoever shows and whoever draws them. */
export const usePushToasts = createGlobalState(() => {
  const toasts = shallowRef<PushToast[]>([])

  function remove(id: number): void {
    toasts.value = toasts.value.filter((toast) => toast.id !== id)
  }

  function show(title: string, body: string, data: Record<string, string> = {}, lifetimeMs = PUSH_TOAST_LIFETIME_MS): PushToast {
    const toast: PushToast = { id: Date.now() + Math.random(), title, body, data }
    toasts.value = [...toasts.value, toast]
    if (lifetimeMs > 0) setTimeout(() => remove(toast.id), lifetimeMs)
    return toast
  }

  return { toasts, show, remove }
})
