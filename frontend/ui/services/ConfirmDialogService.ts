import type { Ref } from 'vue'
import { useSharedState } from '../utils/sharedState'

export type ConfirmVariant = 'primary' | 'danger' | 'warning' | 'success'

export interface ConfirmDialogOptions {
  title: string
  message: string
  confirmText?: string
  cancelText?: string
  variant?: ConfirmVariant
}

export interface ConfirmDialogState {
  show: boolean
  loading: boolean
  options: ConfirmDialogOptions
}

export type ConfirmAction = () => Promise<unknown> | unknown

function dialogState(): Ref<ConfirmDialogState> {
  return useSharedState<ConfirmDialogState>('confirm_dialog_state', () => ({
    show: false,
    loading: false,
    options: { title: '', message: '' },
  }))
}

let pendingAction: ConfirmAction | null = null

function close(): void {
  const state = dialogState()
  state.value = { ...state.value, show: false, loading: false }
  pendingAction = null
}

/** The one yes/no dialog of the application; the confirmed action runs while the dialog shows it is busy. */
export const ConfirmDialogService = {
  get state(): Ref<ConfirmDialogState> {
    return dialogState()
  },

  /** Opens the dialog; a call while it is open replaces the options and drops the earlier action. */
  confirmAction(options: ConfirmDialogOptions, action: ConfirmAction): void {
    pendingAction = action
    dialogState().value = { show: true, loading: false, options: { ...options } }
  },

  /** Runs the pending action; the dialog closes whether it succeeded or threw (the error passes on). */
  async handleConfirm(): Promise<void> {
    const action = pendingAction
    if (!action) return
    const state = dialogState()
    if (state.value.loading) return
    state.value = { ...state.value, loading: true }
    try {
      await action()
    } finally {
      // A newer confirmation opened meanwhile keeps its own state.
      if (pendingAction === action) close()
    }
  },

  handleCancel(): void {
    close()
  },
}
