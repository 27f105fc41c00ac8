import { useEventListener } from '@vueuse/core'
import { onBeforeRouteLeave, useRouter } from 'vue-router'
import { ConfirmDialogService } from '@ui'

export interface LeaveGuardOptions {
  /** Runs when the user confirms leaving and so gives up the changes (e.g. to drop a kept draft). */
  onLeave?: () => void
}

/**
 * Asks before leaving a form with unsaved changes: a route change through the confirmation
 * dialog, closing or reloading the window through the browser's own question.
 */
export function useLeaveGuard(hasUnsavedChanges: () => boolean, options: LeaveGuardOptions = {}): { allowLeaving: () => void } {
  const router = useRouter()
  let allowed = false

  onBeforeRouteLeave((to) => {
    if (allowed || !hasUnsavedChanges()) return true
    ConfirmDialogService.confirmAction(
      {
        title: 'Rời khỏi trang',
        message: 'Bệnh án có thay đổi chưa lưu — rời khỏi trang sẽ mất các thay đổi này. Tiếp tục?',
        confirmText: 'Rời trang',
        variant: 'danger',
      },
      async () => {
        allowed = true
        options.onLeave?.()
        await router.push(to.fullPath)
      },
    )
    return false
  })

  useEventListener(window, 'beforeunload', (event: BeforeUnloadEvent) => {
    if (allowed || !hasUnsavedChanges()) return
    event.preventDefault()
    event.returnValue = ''
  })

  return {
    /** The next navigation goes through without asking (after a successful save). */
    allowLeaving: () => {
      allowed = true
    },
  }
}
